#pragma once
// A calculation window of Qex, one per open calculation, told apart by its Tag
// ("0".."4", negative for the facade variant computed from the sound power).
// One class builds the five windows; the parts each one lacks stay empty.
// Members are defined in formcalcolo.cpp (layout, state, data exchange),
// formcalcolo_input.cpp (editing), formcalcolo_calcolo.cpp (calculation and
// graph) and formcalcolo_geometria.cpp (geometry and 3D box).
#include "platform/ui/controlarray.h"
#include "qex/calcoli/calcoli.h"
#include "qex/calcoli/geometria.h"
#include "qex/core/fileprogettoqex.h"
#include "qex/core/filerisultaticalcolo.h"
#include "qex/reports/foglio.h"
#include "qex/vista3d/renderer3d.h"
#include "qex/window/calcolo_host.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class ClassSorgente;

namespace qex::window {

// In place of the 3D picture when the sizes cannot be drawn.

class GraficoRisultati;
class VistaStanza;

class FormCalcolo : public QWidget {
public:
    // Type 0 to 4: the window class of that type, held by `host`.
    FormCalcolo(int tipo, CalcoloHost& host, QWidget* parent = nullptr);

    [[nodiscard]] static QString NomeFinestra(int tipo);
    [[nodiscard]] int Tipo() const { return tipo_; }

    // Public members read and written by the frame.
    QString Tag;
    QString NomeProgetto;
    bool B_AGGIORNATO = true;
    bool B_CALCOLO_VALIDO = false;
    bool ValidaInput = false;
    bool B_AggiornaScroll = false;
    QString ClipStr;

    // Public operations.
    void EseguiCalcolo();
    void CalcolaOverall();
    void AggiornaGrafico();
    void ResetRisultati();
    void ResetDati();
    void RicalcolaDatiAmbienti(bool verticale);
    void CaricaRisultatiCalcolo(float Input_Rw);
    void CaricaRisultatiCalcolo(const std::array<float, 21>& Input_Rwi);
    void CaricaRisultatiCalcolo(float Input_D2mntw, std::optional<int> C, std::optional<int> Ctr);
    void CaricaRisultatiCalcolo_text(const QString& Input_Rw);
    void GetGeometria(std::array<float, 10>& Input_Geometria) const;
    [[nodiscard]] QString Get_InfoProgetto(int index) const;
    void Set_InfoProgetto(int index, const QString& val);
    void Init3d();
    void Ridisegna3d();
    // Builds the 3D box's scene from the window's geometry.
    void DisegnaScena3d();
    // The 3D view as a picture `scala` times the box's size, for print (at 96 dpi times `scala`).
    [[nodiscard]] QImage ImmagineVista3d(double scala);
    void collegaVista3d();
    // One frame of the 3D view into `dim`, labels in the view's font times `scala`.
    void DisegnaVista3d(QPainter& p, QSize dim, const qex::Vista3d& v, double scala);
    void AggiornaGeometriaAmbienti(bool verticale, const std::array<float, 2>& Input_Lungh,
                                   const std::array<float, 2>& Input_Larg,
                                   const std::array<float, 2>& Input_Alt, float Input_Scostamento_Pianta,
                                   float Input_Scostamento_Laterale, float Input_AreaDivisorio,
                                   float Input_VolumeStanza);
    void AggiornaGeometriaAmbienti_Facciata(float Input_Edificio_alt, float Input_Edificio_larg,
                                            float Input_Edificio_prof, float Input_Sorgente_alt,
                                            float Input_Sorgente_dist, float Input_Sorgente_scost,
                                            float Input_Ricevitore_alt, float Input_Ricevitore_scost);
    // The facade variant: outdoor level from the source's sound power or as entered.
    void VisualizzaDatiSorgente(bool potenza);
    [[nodiscard]] bool CheckDimensioni3d(QString& MessaggioErrore, bool CheckSorgente) const;
    // Activation as the frame's active child: a frame of the 3D box.
    void Form_Activate();
    // The Word report of the window (esportaword.cpp), saved where the services' dialog says.
    void Esporta_Word();
    // A source chosen from the library: its band levels in the band windows ("1", "3"), its
    // A-weighted level in the others ("0", "2", "4"); the sound-power windows take neither.
    void ScriviSorgente(const ClassSorgente& s);

    // The project file's view of the window (Tag included), and its reading.
    [[nodiscard]] qex::ProgettoQex DatiProgetto() const;
    void CaricaProgetto(const qex::ProgettoQex& progetto);
    // A building result taken over (what of it the frame has decided).
    void CaricaRisultati(const qex::RisultatiCalcolo& r, qex::Consegna::Cosa cosa);

    // Controls (names as the windows give them; absent ones stay empty).
    QLabel *LabelCaratteristicheAmbienti = nullptr, *LabelSorgenteSonora = nullptr,
           *LabelRisultatiCalcolo = nullptr;
    QGroupBox* FrameCaratteristicheStanza = nullptr;
    VistaStanza* PictureStanza = nullptr;
    ui::ControlArray<QPushButton> CommandAggiorna;
    QPushButton* CommandRumoreFondo = nullptr;
    ui::ControlArray<QRadioButton> OptionTipoAdiacente, OptionPonderazione;
    QLineEdit *TextAreaD = nullptr, *TextVolumeRic = nullptr;
    ui::ControlArray<QLineEdit> TextDimensioniEdificio, TextPosSorgente, TextPosRicevitore;
    QWidget* PictureSorgente = nullptr;
    QWidget* PictureOverall = nullptr;
    QGroupBox *FrameIsolamentoAereo = nullptr, *FrameTempiRiverbero = nullptr, *FrameRis = nullptr;
    // Band columns, index = band (0 = 50 Hz).
    ui::ControlArray<QLineEdit> TextRi, TextTdr, TextRumoreFondo, TextLp;
    // Single fields; TextTdr1 and TextRumoreFondo1 are the single-number windows' boxes.
    QLineEdit *TextRw = nullptr, *TextTdr1 = nullptr, *TextRumoreFondo1 = nullptr, *TextLpA = nullptr,
              *TextD2mntw = nullptr;
    ui::ControlArray<QLineEdit> TextCorrezione;
    QLabel *LabelSorgenteLwLp = nullptr, *LabelCalcoloOverall = nullptr;
    QScrollBar* VScrollLp = nullptr;
    // Results.
    QLineEdit *TextRisultato = nullptr, *TextRisultatoFondo = nullptr, *TextRisulLivelloFondo = nullptr;
    ui::ControlArray<QLineEdit> TextRisulLivello; // one box (0) in the band windows, four in window "2"
    QTableWidget* MSFlexGridRisultati = nullptr;
    QWidget* PictureCopiaGrafico = nullptr;
    QLabel *LabelScalaMax = nullptr, *LabelScalaMin = nullptr; // Label10(3), Label10(4)

    // Window state of the last calculation and of the geometry.
    std::array<float, 3> LunghezzaAmbiente{}, LarghezzaAmbiente{}, AltezzaAmbiente{}; // index 1, 2
    float ScostamentoPianta = 0, ScostamentoLaterale = 0, AreaDivisorio = 10, VolumeRicevente = 40;
    qex::GeometriaFacciata Facciata;
    qex::Vista3d Vista;
    qex::v3d::Renderer3d Renderer3d;
    bool Vista3dDisegnabile = true; // false: the sizes cannot be drawn, the view says so
    std::vector<float> SpettroL1, SpettroL2, SpettroL2Fondo;
    std::vector<bool> BandaCalcolata;
    float LivelloL2 = 0, LivelloL2Fondo = 0, LivelloL1 = 0, LivelloL2FondoC = 0, LivelloL2FondoCtr = 0;
    long PosizioneTraslazione = 0;

    // First band of the band columns: 0, or 3 in window "4".
    [[nodiscard]] int PrimaBanda() const { return tipo_ == 4 ? 3 : 0; }
    [[nodiscard]] bool Facciata_() const { return tipo_ >= 2; }
    [[nodiscard]] bool Potenza() const { return Tag.startsWith(QLatin1Char('-')); }
    // The sheet of the current result, which the result boxes and the report show; empty when
    // there is none (never run, refused, or an input changed since).
    [[nodiscard]] const std::optional<qex::foglio::Foglio>& FoglioRisultati() const { return foglio_; }

    // Whether the band windows' result graph shows a result.
    [[nodiscard]] bool graficoDisegnato() const;

private:
    GraficoRisultati* Picture1 = nullptr; // the band windows' result graph
    QString M(int n) const { return host_.Messaggi(n); }
    // Row n, or the built-in Italian text without a message table.
    QString testoRiga(int n, const char* italiano) const {
        const QString t = M(n);
        return t.isEmpty() ? QString::fromUtf8(italiano) : t;
    }
    void costruisci();
    void costruisciGeometria(QWidget* pagina);
    void costruisciBande(QWidget* pagina);
    void costruisciSingoli(QWidget* pagina);
    void costruisciRisultati(QWidget* pagina);
    void InitMess();
    void Form_Load();
    // The editing rules of every control (formcalcolo_input.cpp), one kind of control per step.
    void collegaInput();
    // A single-number field: numeric keys (`meno`: a leading minus allowed); each character marks the
    // window not updated, and drops the valid result too when `carattereCompleto`; with `conCambio`
    // each change drops it, and clears the results when `reset`; `seleziona`: focus selects the text.
    void collegaCampo(QLineEdit* box, bool meno, bool carattereCompleto, bool conCambio, bool reset,
                      bool seleziona);
    void collegaCampiSingoli();
    // Band columns: numeric keys, paste, Enter and arrows along the column, a change per band.
    void collegaColonneBande();
    // Result fields and grid: copied with Ctrl+C, never typed into.
    void collegaRisultati();
    void collegaGrigliaRisultati();
    // Options, spectrum shift and buttons.
    void collegaComandi();
    // The name and range of every numeric box (formcalcolo_regole.cpp), in the window's language.
    void regoleCaselle();
    // The boxes checked by their rules and by the rules between them; the first refusal is shown.
    bool caselleValide();
    // The geometry boxes alone, for the geometry buttons.
    bool geometriaValida();
    bool puntoSullEdificio();
    void Invalida(bool completa);
    void Esportazione(bool attiva);
    void CommandAggiorna_Click(int index);
    void CommandRumoreFondo_Click();
    void OptionTipoAdiacente_Click(int index);
    void VScrollLp_Change();
    void CambioBanda(ui::ControlArray<QLineEdit>& colonna, int i);
    void IncollaBanda(ui::ControlArray<QLineEdit>& colonna, int i);
    void SpostaFuoco(ui::ControlArray<QLineEdit>& colonna, int i, int passo);
    void mostraGeometriaFacciata(bool posizioni);
    void prendiGeometriaFacciata(bool potenza);
    void ScriviRisultatiBande(const qex::RisultatoBande& r);
    // The result boxes and grid from the sheet, which becomes the current one.
    void MostraFoglio(const qex::foglio::Foglio& f);
    // A level in the window's language, one decimal; "" when empty.
    [[nodiscard]] QString livello(const std::optional<double>& v) const;
    QString testiCampo(const QLineEdit* box) const;

    int tipo_;
    CalcoloHost& host_;
    std::array<QString, 4> InfoProgetto;
    // The choices the calculation and the project file take, set where the option is clicked or a
    // project is read: the weighting of window "4" (-1: none, or a window without it), rooms one
    // above the other, the facade's source and receiver positions asked for.
    int ponderazione_ = -1;
    bool verticale_ = false;
    bool posizioni_ = false;
    std::optional<qex::foglio::Foglio> foglio_;
};

} // namespace qex::window
