// "Caratteristiche parete", "Teoria applicata" and the connection frame: the
// controls, their initial values and texts, and the document's values shown in
// them both ways.

#include "vorn/window/pannelli/pannello_geometria.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"
#include "vorn/window/comuni/tipo_elemento.h"

#include "common/module4.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/legacycombo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopedValueRollback>

#include <utility>

namespace vorn::window {

using costruisci::box;
using costruisci::combo;
using costruisci::intestazione;
using costruisci::label;
using documento::MisureElemento;

PannelloGeometria::PannelloGeometria(QWidget* f, documento::DocumentoElemento& documento)
    : documento_(documento), frame_(f) {
    LabelIntestazioneCaratParete[0] =
        nomina(intestazione(f, QStringLiteral(" Caratteristiche parete"), 120, 120, 4440),
               "LabelIntestazioneCaratParete", 0);
    didascaliaSpessore_ = label(f, QStringLiteral("S (mm):"), 240, 480, 1000);
    Text3 = nomina(box(f, QString(), 1200, 450, 1095, 285), "Text3");
    Text3->setReadOnly(true);
    didascaliaMassa_ = label(f, QStringLiteral("m' (Kg/m²):"), 2400, 480, 1100);
    Text4 = nomina(box(f, QString(), 3480, 450, 1080, 285), "Text4");
    Text4->setReadOnly(true);
    Text1 = nomina(box(f, QStringLiteral("4"), 240, 780, 600, 285), "Text1");
    Text2 = nomina(box(f, QStringLiteral("3"), 960, 780, 600, 285), "Text2");
    Text1->hide();
    Text2->hide();
    // Two small lines under the totals, as the model names beside them: the size and where it came from.
    lati_ = nomina(label(f, QString(), 240, 750, 4320, 330), "LabelDimensioniElemento");
    lati_->setWordWrap(true);
    QFont piccolo = lati_->font();
    piccolo.setPointSizeF(7);
    lati_->setFont(piccolo);
    lati_->hide();
    LabelIntestazioneCaratParete[1] =
        nomina(intestazione(f, QStringLiteral(" Teoria applicata"), 4680, 120, 4560),
               "LabelIntestazioneCaratParete", 1);
    // The longest model names take two lines in the space above the input tabs.
    LabelTeoriaApplicata[0] =
        nomina(label(f, QStringLiteral("Tipo di parete:"), 4800, 390, 4440, 330), "LabelTeoriaApplicata", 0);
    LabelTeoriaApplicata[1] = nomina(label(f, QStringLiteral("Tipo della teoria:"), 4800, 735, 4440, 330),
                                     "LabelTeoriaApplicata", 1);
    for (QLabel* l : LabelTeoriaApplicata) {
        l->setWordWrap(true);
        QFont small = l->font();
        small.setPointSizeF(7);
        l->setFont(small);
    }
}

void PannelloGeometria::costruisciCollegamento() {
    Frame3 = nomina(place(new QGroupBox(frame_), 13440, 120, 3555, 1935), "Frame3");
    LabelTipoCollegamento[0] = nomina(label(Frame3, QStringLiteral("Tipo collegamento:"), 120, 240, 3300),
                                      "LabelTipoCollegamento", 0);
    ComboTipoAppendino = nomina(combo(Frame3, 120, 510, 3300), "ComboTipoAppendino");
    ComboTipoAppendino->dropAllKeys();
    for (const char* t : {"Controsoffitto in aderenza", "Pendino ad attacco semplice", "Pendino a molla"})
        ComboTipoAppendino->addItem(QString::fromUtf8(t));
    // The longer spacing captions of the SEA walls take two lines beside the box.
    LabelTipoCollegamento[1] =
        nomina(label(Frame3, QStringLiteral("Distanza tra i supporti (cm):"), 120, 840, 2580, 510),
               "LabelTipoCollegamento", 1);
    LabelTipoCollegamento[1]->setWordWrap(true);
    Text8 = nomina(box(Frame3, QStringLiteral("60"), 2760, 930, 675, 285), "Text8");
    CheckDesolidarizza =
        nomina(place(new QCheckBox(QStringLiteral("Parete desolidarizzata"), Frame3), 120, 1440, 3300, 255),
               "CheckDesolidarizza");
}

void PannelloGeometria::collega(Gestori g, QObject* filtro) {
    // Spacing of the supports: whole numbers only for the SEA plasterboard walls, which
    // `filtro` sets as a key comes, before this filter sees it.
    NumericKeyFilter::install(Text8, NumericKeyFilter::Tipo::Numerico, false);
    Text8->installEventFilter(filtro);
    // Stud spacing and hanger type change the element as any other input does.
    ui::onChange(Text8, std::move(g.Text8_Change));
    ComboTipoAppendino->onClick = std::move(g.ComboTipoAppendino_Click);

    auto leggi = [this] { leggiMisure(); };
    for (QLineEdit* b : {Text1, Text2, Text8})
        QObject::connect(b, &QLineEdit::textChanged, b, leggi);
    QObject::connect(ComboTipoAppendino, &QComboBox::currentIndexChanged, ComboTipoAppendino, leggi);
    QObject::connect(ComboTipoAppendino, &QComboBox::currentTextChanged, ComboTipoAppendino, leggi);
    QObject::connect(CheckDesolidarizza, &QCheckBox::stateChanged, CheckDesolidarizza, leggi);
    leggiMisure();
    documento_.osservaMisure([this] { mostraMisure(); });
    documento_.osservaTipo([this] { mostraLati(); });
    documento_.aggiornaTotaliDallaVista(
        {documento::numeroDelTesto(Text3->text()), documento::numeroDelTesto(Text4->text())});
    documento_.osservaTotali([this] { mostraTotaliDocumento(); });
}

void PannelloGeometria::leggiMisure() {
    if (mostrandoMisure_)
        return;
    MisureElemento m;
    m.larghezza = documento::numeroDelTesto(Text1->text());
    m.altezza = documento::numeroDelTesto(Text2->text());
    m.distanzaSupporti = documento::numeroDelTesto(Text8->text());
    m.tipoAppendino = ComboTipoAppendino->currentIndex();
    m.testoAppendino = ComboTipoAppendino->text();
    m.desolidarizza = CheckDesolidarizza->checkState() != Qt::Unchecked;
    documento_.aggiornaMisureDallaVista(m);
}

// A value set in the document reaches its control, in the window's language, whose
// handler runs as on an edit (the sides and the spacing change here from elsewhere only:
// a dialog, a type picked, a project read, a model's default; never a key). A text that
// is no number stays for the run to refuse while the document holds no number for it.
void PannelloGeometria::mostraMisure() {
    const MisureElemento m = documento_.misure();
    {
        const QScopedValueRollback guardia(mostrandoMisure_, true);
        for (auto [casella, numero] : {std::pair{Text1, m.larghezza}, std::pair{Text2, m.altezza},
                                       std::pair{Text8, m.distanzaSupporti}})
            if (documento::numeroDelTesto(casella->text()) != numero ||
                (numero && casella->text() != testo(numero)))
                casella->setText(testo(numero));
        if (ComboTipoAppendino->currentIndex() != m.tipoAppendino)
            ComboTipoAppendino->setListIndex(m.tipoAppendino);
        if ((CheckDesolidarizza->checkState() != Qt::Unchecked) != m.desolidarizza)
            CheckDesolidarizza->setCheckState(m.desolidarizza ? Qt::Checked : Qt::Unchecked);
    }
    leggiMisure();
    mostraLati();
}

namespace {
// The kinds whose calculation takes the element's width and height.
bool latiNelCalcolo(kinds::TipoCalcolo t) {
    using T = kinds::TipoCalcolo;
    return t == T::Singola || t == T::SeaSingolo || t == T::Doppia || t == T::Sharp || t == T::Sea ||
           t == T::Calpestio;
}
} // namespace

QString PannelloGeometria::latiMostrati() const {
    return lati_->isHidden() ? QString() : lati_->text();
}

void PannelloGeometria::latiDalTipo(const QString& tipo, const documento::Numero& larghezza,
                                    const documento::Numero& altezza) {
    const MisureElemento m = documento_.misure();
    if (m.larghezza == larghezza && m.altezza == altezza)
        return;
    latiDelTipo_ = std::pair{m.larghezza, m.altezza};
    notaLati_ = testoDalTipo_.arg(ui::boxName(tipo), testo(larghezza), testo(altezza));
    mostraLati();
}

// A size that enters the calculation is on screen, with the type that set it if one did.
void PannelloGeometria::mostraLati() {
    if (testoLati_.isEmpty())
        return; // before the texts
    const MisureElemento m = documento_.misure();
    if (!notaLati_.isEmpty() && std::pair{m.larghezza, m.altezza} != latiDelTipo_)
        notaLati_.clear();
    QString lati = testoLati_.arg(testo(m.larghezza), testo(m.altezza));
    if (!notaLati_.isEmpty())
        lati += QStringLiteral(" (") + notaLati_ + u')';
    lati_->setText(lati);
    lati_->setToolTip(lati);
    lati_->setVisible(latiNelCalcolo(tipoCalcolo(documento_.tipo())));
}

// The totals are never typed in their boxes: what the document holds, they show; a
// thickness that cannot be known is the dash.
void PannelloGeometria::mostraTotaliDocumento() {
    const documento::TotaliElemento& t = documento_.totali();
    Text3->setText(t.spessoreIgnoto ? QStringLiteral("-") : testo(t.spessore));
    Text4->setText(testo(t.massa));
}

void PannelloGeometria::testi(const rules::MessageTable& m) {
    lingua_ = runtime::numberLanguageOf(m.language().toStdString());
    LabelIntestazioneCaratParete[0]->setText(m(riga::kCaratteristicheParete));
    LabelTipoCollegamento[0]->setText(m(riga::kTipoCollegamento));
    LabelIntestazioneCaratParete[1]->setText(m(riga::kTeoriaApplicata));
    LabelTeoriaApplicata[0]->setText(m(riga::kTipoParete));
    LabelTeoriaApplicata[1]->setText(m(riga::kTipoTeoria));
    testoLati_ = m(riga::kDimensioniElementoCalcolo);
    testoDalTipo_ = m(riga::kDimensioniDalTipo);
    mostraLati();
    CheckDesolidarizza->setText(m(riga::kPareteDesolidarizzata));
    ComboTipoAppendino->clear();
    for (int n : {riga::kControsoffittoAderenza, riga::kPendinoAdAttaccoSemplice, riga::kPendinoMolla})
        ComboTipoAppendino->addItem(m(n));
    ComboTipoAppendino->setEditText(m(riga::kControsoffittoAderenza));
}

void PannelloGeometria::mostraTotali(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{LabelIntestazioneCaratParete[0], Text3, Text4,
                                                      didascaliaSpessore_, didascaliaMassa_})
        w->setVisible(shown);
}

void PannelloGeometria::teoria(const QString& tipo, const QString& teoria) {
    LabelTeoriaApplicata[1]->setText(teoria);
    LabelTeoriaApplicata[0]->setText(tipo);
}

QString PannelloGeometria::tipoParete() const {
    return LabelTeoriaApplicata[0]->text();
}

QString PannelloGeometria::tipoTeoria() const {
    return LabelTeoriaApplicata[1]->text();
}

void PannelloGeometria::mostraCollegamento(bool shown) {
    Frame3->setVisible(shown);
}

void PannelloGeometria::titoloCollegamento(const QString& t) {
    LabelTipoCollegamento[0]->setText(t);
}

void PannelloGeometria::mostraDistanza(bool shown) {
    Text8->setVisible(shown);
    LabelTipoCollegamento[1]->setVisible(shown);
}

void PannelloGeometria::didascaliaDistanza(const QString& t) {
    LabelTipoCollegamento[1]->setText(t);
}

QString PannelloGeometria::didascaliaDistanza() const {
    return LabelTipoCollegamento[1]->text();
}

bool PannelloGeometria::eCasellaDistanza(const QObject* o) const {
    return o == Text8;
}

void PannelloGeometria::distanzaIntera(bool intera) {
    NumericKeyFilter::of(Text8)->setTipo(intera ? NumericKeyFilter::Tipo::Intero
                                                : NumericKeyFilter::Tipo::Numerico);
}

void PannelloGeometria::mostraAppendino(bool shown) {
    ComboTipoAppendino->setVisible(shown);
}

void PannelloGeometria::scegliAppendino(int i) {
    ComboTipoAppendino->setListIndex(i);
}

void PannelloGeometria::mostraDesolidarizza(bool shown) {
    CheckDesolidarizza->setVisible(shown);
}

} // namespace vorn::window
