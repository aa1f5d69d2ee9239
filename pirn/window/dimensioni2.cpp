#include "pirn/window/dimensioni2.h"
#include "righe/pirn.h"

#include "pirn/window/controlli_geometria.h"
#include "pirn/window/disegni_geometria.h"
#include "platform/runtime/building.h"
#include "platform/ui/controlli.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <optional>
#include <utility>

namespace pirn::window {

using namespace geometria;

namespace {

constexpr int kLarghezzaVista = 4500;
constexpr int kAltezzaVista = 3400;

// Sizes are a building's; an offset is a distance within one (the rooms'
// widths narrow it further, which the check of the sizes says).
ui::NumberRange Ammessi(int casella) {
    if (casella == 4)
        return {-runtime::kBuildingOffsetMax, runtime::kBuildingOffsetMax};
    return {runtime::kBuildingSizeMin, runtime::kBuildingSizeMax};
}

} // namespace

Dimensioni2::Dimensioni2(DocumentoPirn doc, QWidget* parent)
    : QDialog(parent), st_(doc.st), m_(doc.Messaggi), finestra_(doc.finestra) {
    // No control box: the dialog closes through Chiudi only.
    const QString titolo = m_(riga::kZUMAROproDimensioniAmbientiAdiacenti);
    PreparaDialogo(this, "Dimensioni2",
                   titolo.isEmpty() ? QStringLiteral("ZUMAROpro - Dimensioni ambienti adiacenti") : titolo,
                   false, 9495, 7245);
    creaControlli();
    // Load: no key, captions, the first check and drawing.
    st_.ImpostaDimensioneInModifica({});
    InitMess();
    VerificaEDisegna();
}

void Dimensioni2::creaControlli() {
    Label7 = TitoloVista(this, QStringLiteral("Vista in pianta"), 120, 120, kLarghezzaVista, 255);
    Disegno1 = PicturaGeometria(this, 120, 360, kLarghezzaVista, kAltezzaVista);
    Label8 = TitoloVista(this, QStringLiteral("Vista laterale"), 4875, 120, kLarghezzaVista, 255);
    Disegno2 = PicturaGeometria(this, 4875, 360, kLarghezzaVista, kAltezzaVista);

    FrameDimensioni = Cornice(this, QStringLiteral("Dimensioni ambienti"), 120, 3960, 9255, 2535);
    QWidget* f = FrameDimensioni;
    Label4 = EtichettaGeometria(f, QStringLiteral("Ambiente sorgente"), 360, 480, 2055);
    Label5 = EtichettaGeometria(f, QStringLiteral("Ambiente ricevitore"), 3600, 480, 2055);
    Label6 = EtichettaGeometria(f, QStringLiteral("Scostamento (m)"), 6600, 480, 1935);
    Label2 = EtichettaGeometria(f, QStringLiteral("Largh. (m):"), 360, 960, 1215);
    Label10 = EtichettaGeometria(f, QStringLiteral("Largh. (m):"), 3600, 960, 1215);
    Label3 = EtichettaGeometria(f, QStringLiteral("Altezza (m):"), 360, 1440, 1215);
    Label9 = EtichettaGeometria(f, QStringLiteral("Altezza (m):"), 3600, 1440, 1215);
    Label1 = EtichettaGeometria(f, QStringLiteral("Lungh. (m):"), 360, 1920, 1215);
    Label11 = EtichettaGeometria(f, QStringLiteral("Lungh. (m):"), 3600, 1920, 1215);
    for (int i = 1; i <= 2; ++i) {
        const int x = i == 1 ? 1800 : 4920;
        Text2.set(i, CasellaGeometria(f, QStringLiteral("4"), x, 960));
        Text3.set(i, CasellaGeometria(f, ui::numberText(2.7), x, 1440));
        Text1.set(i, CasellaGeometria(f, QStringLiteral("5"), x, 1920));
        Text4.set(i, CasellaGeometria(f, QStringLiteral("0"), 6600, i == 1 ? 960 : 1440));
        auto* aiuto = Pulsante(f, QStringLiteral("?"), 8280, i == 1 ? 915 : 1395, 375, 375);
        aiuto->setToolTip(m_(riga::kDefinizioneScostamento).isEmpty()
                              ? QString::fromUtf8("Definizione di \"scostamento\"")
                              : m_(riga::kDefinizioneScostamento));
        Command2.set(i, aiuto);
    }
    Command1 = Pulsante(this, QStringLiteral("Aggiorna"), 5160, 6720, 1335, 375);
    Command1->setDefault(true);
    Command3 = Pulsante(this, QStringLiteral("Cancella"), 6600, 6720, 1335, 375);
    Command5 = Pulsante(this, QStringLiteral("Chiudi"), 8040, 6720, 1335, 375);
    nominaControlli();

    for (int c = 1; c <= 4; ++c)
        for (int i = 1; i <= 2; ++i) {
            QLineEdit* t = casella(c, i);
            t->installEventFilter(this);
            ui::onChange(t, [this, c, i] { Text_Change(c, i); });
        }
    ui::onClick(Command1, [this] {
        if (testiValidi())
            VerificaEDisegna();
    });
    ui::onClick(Command3, [this] {
        vuoto_ = true;
        dipingi();
    });
    ui::onClick(Command5, [this] { Command5_Click(); });
    for (int i = 1; i <= 2; ++i)
        ui::onClick(Command2[i], [this] {
            setEnabled(false);
            Scostamento s(m_, this);
            finestra_.runModal(s);
            setEnabled(true);
        });
}

void Dimensioni2::nominaControlli() {
    using ui::nomina;
    nomina(Label7, "Label7");
    nomina(Label8, "Label8");
    nomina(Disegno1, "Disegno1");
    nomina(Disegno2, "Disegno2");
    nomina(FrameDimensioni, "FrameDimensioni");
    const std::pair<QLabel*, const char*> etichette[] = {
        {Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"},   {Label4, "Label4"},  {Label5, "Label5"},
        {Label6, "Label6"}, {Label9, "Label9"}, {Label10, "Label10"}, {Label11, "Label11"}};
    for (const auto& [l, nome] : etichette)
        nomina(l, nome);
    for (int i = 1; i <= 2; ++i) {
        nomina(Text1[i], "Text1", i);
        nomina(Text2[i], "Text2", i);
        nomina(Text3[i], "Text3", i);
        nomina(Text4[i], "Text4", i);
        nomina(Command2[i], "Command2", i);
    }
    nomina(Command1, "Command1");
    nomina(Command3, "Command3");
    nomina(Command5, "Command5");
}

QLineEdit* Dimensioni2::casella(int c, int i) const {
    switch (c) {
    case 1:
        return Text1[i];
    case 2:
        return Text2[i];
    case 3:
        return Text3[i];
    default:
        return Text4[i];
    }
}

QString Dimensioni2::nomeCasella(int c, int i) const {
    const QLabel* dimensione[] = {nullptr, i == 1 ? Label1 : Label11, i == 1 ? Label2 : Label10,
                                  i == 1 ? Label3 : Label9, i == 1 ? Label2 : Label3};
    const QLabel* gruppo = c == 4 ? Label6 : i == 1 ? Label4 : Label5;
    return ui::boxName(gruppo->text()) + QStringLiteral(" - ") + ui::boxName(dimensione[c]->text());
}

bool Dimensioni2::testiValidi() {
    for (int i = 1; i <= 2; ++i)
        for (int c = 1; c <= 4; ++c) {
            QLineEdit* t = casella(c, i);
            const auto letto = ui::checkNumber(nomeCasella(c, i), t->text(), Ammessi(c));
            if (letto)
                continue;
            valide_ = false;
            t->setFocus();
            ui::msgBox(letto.error(), ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle,
                       this);
            return false;
        }
    return true;
}

void Dimensioni2::InitMess() {
    Label7->setText(m_(riga::kVistaPianta));
    Label8->setText(m_(riga::kVistaLaterale));
    FrameDimensioni->setTitle(m_(riga::kDimensioniAmbienti));
    Label4->setText(m_(riga::kAmbienteSorgente));
    Label5->setText(m_(riga::kAmbienteRicevitore));
    Label6->setText(m_(riga::kScostamentoM));
    Label2->setText(m_(riga::kLarghM));
    Label10->setText(m_(riga::kLarghM));
    Label3->setText(m_(riga::kAltezzaM));
    Label9->setText(m_(riga::kAltezzaM));
    Label1->setText(m_(riga::kLunghM));
    Label11->setText(m_(riga::kLunghM));
    Command1->setText(m_(riga::kAggiorna));
    Command3->setText(m_(riga::kCancella));
    Command5->setText(m_(riga::kChiudi));
    regole();
}

void Dimensioni2::regole() {
    for (int c = 1; c <= 4; ++c)
        for (int i = 1; i <= 2; ++i)
            ui::setBoxRule(casella(c, i), nomeCasella(c, i), Ammessi(c));
}

void Dimensioni2::Prepara() {
    const bool sovrapposti = st_.TipologiaAmbienti == 1;
    Label1->setText(m_(sovrapposti ? riga::kAltezzaM : riga::kLunghM));
    Label11->setText(m_(sovrapposti ? riga::kAltezzaM : riga::kLunghM));
    Label3->setText(m_(sovrapposti ? riga::kLunghM : riga::kAltezzaM));
    Label9->setText(m_(sovrapposti ? riga::kLunghM : riga::kAltezzaM));
    Label7->setText(m_(sovrapposti ? riga::kVistaPianta2 : riga::kVistaPianta));
    Label8->setText(m_(sovrapposti ? riga::kVistaSezione : riga::kVistaLaterale));
    Label4->setText(m_(sovrapposti ? riga::kAmbienteRicevitore : riga::kAmbienteSorgente));
    Label5->setText(m_(sovrapposti ? riga::kAmbienteSorgente : riga::kAmbienteRicevitore));
    regole();
    // Read all values first: each write below runs its box's Change, which
    // stores that box's text into the state.
    const auto L = st_.LunghezzaAmbiente, W = st_.LarghezzaAmbiente, H = st_.AltezzaAmbiente;
    const double u = st_.ScostamentoPianta, v = st_.ScostamentoLaterale;
    for (int i = 1; i <= 2; ++i) {
        Text1[i]->setText(ui::numberText(L[i]));
        Text2[i]->setText(ui::numberText(W[i]));
        Text3[i]->setText(ui::numberText(H[i]));
    }
    Text4[1]->setText(ui::numberText(u));
    Text4[2]->setText(ui::numberText(v));
}

void Dimensioni2::VerificaEDisegna(bool avvisa) {
    if (inVerifica_)
        return;
    inVerifica_ = true;
    const auto errore = VerificaDimensioni(st_, [this](int n) { return m_(n).toStdString(); });
    if (errore) {
        // Marked before the focus moves, so the focus handler draws nothing.
        valide_ = false;
        if (!avvisa) {
            inVerifica_ = false;
            return;
        }
        QString testo = QString::fromStdString(errore->testo);
        if (QLineEdit* t = casella(errore->casella, errore->indice)) {
            // Named by its box and by what was typed there, not by the value the state kept.
            const QString nome = nomeCasella(errore->casella, errore->indice);
            const ui::NumberRange ammessi = Ammessi(errore->casella);
            const bool numero = ui::checkNumber(nome, t->text(), ammessi).has_value();
            testo = ui::refusalText(nome, t->text(), ammessi, numero ? testo : QString());
            t->setFocus();
        }
        ui::msgBox(testo, ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
    } else {
        const ui::UserScale u = ScalaDisegno(kLarghezzaVista, kAltezzaVista);
        const ScalaVista v{std::abs(u.width), std::abs(u.height)};
        disegno_ = DisegnaAmbienti(st_, v, v, true);
        RegistraAmbienti(st_, disegno_);
        vuoto_ = false;
        dipingi();
        valide_ = true;
    }
    inVerifica_ = false;
}

void Dimensioni2::dipingi() {
    const bool griglia = finestra_.gridShown();
    for (int k = 0; k < 2; ++k) {
        ui::Canvas* c = k == 0 ? Disegno1 : Disegno2;
        if (vuoto_) {
            c->cls();
            continue;
        }
        const VistaAmbienti vista = disegno_.viste[k];
        const QFont font = c->font();
        c->setDrawing([vista, griglia, font](ui::CanvasPainter& p) {
            DipingiVistaAmbienti(p, vista, {griglia, kLarghezzaVista, kAltezzaVista, font});
        });
    }
}

void Dimensioni2::Text_GotFocus(int c, int i) {
    if (!valide_)
        return;
    st_.ImpostaDimensioneInModifica(ChiaveCasella(c, i, st_.TipologiaAmbienti));
    VerificaEDisegna();
}

void Dimensioni2::Text_Change(int c, int i) {
    // Only a number the box takes reaches the state: a text still being typed
    // ("2,", "-") or refused ("2,5,3", "0") leaves it as it was, and Chiudi names the box.
    const auto letto = ui::checkNumber(nomeCasella(c, i), casella(c, i)->text(), Ammessi(c));
    const std::optional<double> numero = letto ? *letto : std::nullopt;
    if (!numero)
        return;
    if (c == 4)
        st_.ImpostaScostamento(i, *numero);
    else
        st_.ImpostaMisuraAmbiente(c == 1   ? engine::MisuraAmbiente::Lunghezza
                                  : c == 2 ? engine::MisuraAmbiente::Larghezza
                                           : engine::MisuraAmbiente::Altezza,
                                  i, *numero);
    st_.ImpostaDimensioneInModifica(ChiaveCasella(c, i, st_.TipologiaAmbienti));
    // Sizes that do not fit are said by Aggiorna and Chiudi, with the text as typed.
    VerificaEDisegna(false);
}

void Dimensioni2::Command5_Click() {
    if (!testiValidi())
        return;
    VerificaEDisegna();
    if (!valide_)
        return;
    RegistraDivisorio(st_);
    finestra_.geometryChanged();
    accept();
}

bool Dimensioni2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        for (int c = 1; c <= 4; ++c)
            for (int i = 1; i <= 2; ++i)
                if (watched == casella(c, i)) {
                    Text_GotFocus(c, i);
                    return false;
                }
    return QDialog::eventFilter(watched, event);
}

void Dimensioni2::reject() {
    // Escape does not close the dialog; Chiudi checks first.
}

// ---- Scostamento --------------------------------------------------------

namespace {

// Two rooms in plan and in section, the receiving one shifted, with the
// offset marked between their edges. Units: twips of the picture, y down.
void DisegnoScostamento(QPainter& p, const QRectF& area) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blu{QString::fromLatin1(kBluScuro)};
    const QColor rosso(Qt::red);
    const double k = area.width() / 13095.0;
    auto r = [&](double x, double y, double w, double h) { return QRectF(x * k, y * k, w * k, h * k); };
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(std::max(9, int(180 * k)));
    f.setBold(true);
    p.setFont(f);
    auto stanza = [&](const QRectF& q, const QString& nome, const QColor& c) {
        p.setPen(QPen(Qt::black, std::max(1.0, 60 * k)));
        p.setBrush(c);
        p.drawRect(q);
        p.setPen(blu);
        p.drawText(q, Qt::AlignCenter, nome);
    };
    p.setPen(blu);
    p.drawText(r(600, 150, 5400, 330), Qt::AlignCenter, QStringLiteral("Pianta"));
    p.drawText(r(7300, 150, 5400, 330), Qt::AlignCenter, QStringLiteral("Sezione"));
    // Each view: the source room, the receiving room shifted by s, a dashed
    // line along the source room's edge and the offset marked at the side.
    auto coppia = [&](double x, double y, double w, double h, double spostamento, bool pavimento) {
        stanza(r(x, y, w, h), QStringLiteral("S"), QColor(0xE2, 0xAB, 0x28));
        stanza(r(x + w, y - spostamento, w, h), QStringLiteral("R"), QColor(0x80, 0x92, 0x04));
        const double bordo = pavimento ? y + h : y;
        const double altro = bordo - spostamento;
        p.setPen(QPen(rosso, std::max(1.0, 30 * k), Qt::DashLine));
        p.drawLine(QPointF(x * k, bordo * k), QPointF((x + 2 * w) * k, bordo * k));
        p.setPen(QPen(rosso, std::max(1.0, 40 * k)));
        const double xs = x + 2 * w + 200;
        p.drawLine(QPointF(xs * k, altro * k), QPointF(xs * k, bordo * k));
        p.drawText(r(xs + 60, std::min(altro, bordo) + 100, 400, 330), Qt::AlignLeft, QStringLiteral("s"));
    };
    coppia(900, 1500, 2400, 3000, 700, false); // plan: across the width, at the upper edge
    coppia(7600, 1900, 2400, 2300, 600, true); // section: in height, at the floors
}

class FiguraScostamento : public ui::Canvas {
public:
    using ui::Canvas::Canvas;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        DisegnoScostamento(p, QRectF(rect()));
    }
};

} // namespace

Scostamento::Scostamento(const dao::MessageTable& messaggi, QWidget* parent) : QDialog(parent) {
    const QString titolo = messaggi(197);
    PreparaDialogo(this, "Scostamento", titolo.isEmpty() ? QStringLiteral("ZUMAROpro - Scostamento") : titolo,
                   false, 13590, 6825);
    Picture1 = new FiguraScostamento(this);
    ui::placeTwips(Picture1, 240, 240, 13095, 5730);
    const QString testo = messaggi(196);
    Label1 = new QLabel(testo.isEmpty()
                            ? QString::fromUtf8("Per \"scostamento\" si intende lo scostamento relativo "
                                                "dell'ambiente contenente il ricevitore rispetto "
                                                "all'ambiente contenente la sorgente")
                            : testo,
                        Picture1);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("background: white; color: %1;").arg(QLatin1String(kBluScuro)));
    ui::placeTwips(Label1, 1440, 5040, 10335, 615);
    const QString chiudi = messaggi(102);
    Command1 = Pulsante(this, chiudi.isEmpty() ? QStringLiteral("Chiudi") : chiudi, 6000, 6240, 1575, 375);
    ui::onClick(Command1, [this] { accept(); });
    ui::nomina(Picture1, "Picture1");
    ui::nomina(Label1, "Label1");
    ui::nomina(Command1, "Command1");
}

} // namespace pirn::window
