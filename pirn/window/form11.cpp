/*
 * Shows the project properties in a modal dialog and holds the user's choices until the caller
 * reads them; the state is read once and never written here. The constructor builds the controls,
 * fills the texts from the state and ends by selecting a starting category through Option1_Click,
 * the same path a user's click takes. That method keeps the letter in categoria_ and recolours the
 * rows. "Ok" and "Annulla" just end the dialog, so an accepted choice has to be fetched through
 * the getters.
 */
#include "pirn/window/form11.h"
#include "righe/pirn.h"

#include "platform/ui/controlli.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace pirn::window {

namespace {

// The parent owns the label; x and y are twips relative to that parent, here a group box.
QLabel* etichetta(QWidget* parent, const QString& testo, int x, int y, int w, int h) {
    auto* l = new QLabel(testo, parent);
    ui::placeTwips(l, x, y, w, h);
    return l;
}

} // namespace

// Must run after the controls are created: until then the member pointers are null. Array members
// are named with their index.
void Form11::nominaControlli() {
    using ui::nomina;
    for (std::size_t i = 0; i < Option1.size(); ++i)
        nomina(Option1[i], "Option1", static_cast<int>(i));
    for (std::size_t i = 0; i < LabelCategoria.size(); ++i)
        nomina(LabelCategoria[i], "LabelCategoria", static_cast<int>(i));
    for (std::size_t i = 0; i < LabelDescrizioneCategoria.size(); ++i)
        nomina(LabelDescrizioneCategoria[i], "LabelDescrizioneCategoria", static_cast<int>(i));
    nomina(TextAllegato, "TextAllegato");
    nomina(TextRic, "TextRic");
    nomina(TextEmit, "TextEmit");
    nomina(LabelEmit, "LabelEmit");
    for (std::size_t i = 0; i < Command1.size(); ++i)
        nomina(Command1[i], "Command1", static_cast<int>(i));
}
Form11::Form11(const dao::MessageTable& m, const engine::StatoCalcolo& st, QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("Form11"));
    // CustomizeWindowHint with the title hint alone drops the close button; Escape still rejects,
    // as in other QDialogs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kProprietaProgetto));
    ui::resizeTwips(this, 9360, 6840);

    auto* frame1 = new QGroupBox(m(riga::kVerificaDpcm512).trimmed(), this);
    ui::placeTwips(frame1, 120, 60, 9120, 3780);
    auto* TextDPCM = new QLineEdit(m(riga::kTabellaClassificazioneAmbientiAbitativi), frame1);
    TextDPCM->setReadOnly(true);
    ui::placeTwips(TextDPCM, 120, 300, 8880, 315);
    for (int i = 0; i < 7; ++i) {
        // Rows are 420 twips apart: i = 6 gives y = 3240 and letter G, and its labels end at 3600,
        // inside the 3780 high frame.
        const int y = 720 + i * 420;
        Option1[i] = new QRadioButton(frame1);
        ui::placeTwips(Option1[i], 120, y + 30, 300, 300);
        const QString lettera(QChar(u'A' + i));
        LabelCategoria[i] =
            etichetta(frame1, m(riga::kCategoria) + QStringLiteral(" ") + lettera + QStringLiteral(":"), 480,
                      y, 1380, 360);
        // The seven descriptions sit in consecutive message rows, in the order A to G; the offset
        // i relies on that.
        LabelDescrizioneCategoria[i] =
            etichetta(frame1, m(riga::kEdificiAdibitiResidenzaAssimilabili + i), 1860, y, 7140, 360);
        for (QLabel* l : {LabelCategoria[i], LabelDescrizioneCategoria[i]}) {
            // Without auto-fill the labels would not paint the Window colour that coloraRighe
            // sets.
            l->setAutoFillBackground(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        QObject::connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    auto* frame2 = new QGroupBox(m(riga::kInformazioniProgetto), this);
    ui::placeTwips(frame2, 120, 3960, 9120, 2160);
    // Adds one captioned text box and, if l is given, hands back its label. The lambda shares its
    // name with the namespace riga; before "::" lookup considers only namespaces and types, so
    // riga::k... still resolves.
    auto riga = [frame2](const QString& testo, int y, QLabel** l) {
        auto* e = etichetta(frame2, testo, 120, y, 3300, 285);
        if (l)
            *l = e;
        auto* t = new QLineEdit(frame2);
        ui::placeTwips(t, 3480, y - 30, 5520, 315);
        return t;
    };
    TextAllegato = riga(m(riga::kNumeroSiglaAllegato), 360, nullptr);
    TextRic = riga(m(riga::kDescrizioneAmbienteRicevente), 960, nullptr);
    TextEmit = riga(m(riga::kDescrizioneAmbienteEmittente), 1560, &LabelEmit);
    TextAllegato->setText(QString::fromStdString(st.InfoProgetto[0]));
    TextRic->setText(QString::fromStdString(st.InfoProgetto[1]));
    if (st.ModoCalcolo == engine::Modo::Facciata)
        TextEmit->hide(); // a facade has no source room: its text stays empty
    else
        TextEmit->setText(QString::fromStdString(st.InfoProgetto[2]));

    Command1[0] = new QPushButton(m(riga::kAnnulla), this);
    Command1[1] = new QPushButton(QStringLiteral("Ok"), this);
    ui::placeTwips(Command1[1], 6600, 6270, 1200, 420);
    ui::placeTwips(Command1[0], 7920, 6270, 1200, 420);
    Command1[1]->setDefault(true);
    QObject::connect(Command1[0], &QPushButton::clicked, this, &QDialog::reject);
    QObject::connect(Command1[1], &QPushButton::clicked, this, &QDialog::accept);

    nominaControlli();
    // A single letter A to G gives its row, "C" giving 2; an empty, longer or other text falls
    // back to row 0.
    int scelta = 0;
    if (st.CategoriaEdificio.size() == 1 && st.CategoriaEdificio[0] >= 'A' && st.CategoriaEdificio[0] <= 'G')
        scelta = st.CategoriaEdificio[0] - 'A';
    Option1[scelta]->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called here to set categoria_ and the
    // colours.
    Option1_Click(scelta);
}

// Repaints all seven rows, as the previously chosen one is not remembered.
void Form11::coloraRighe(int scelta) {
    for (int i = 0; i < 7; ++i)
        for (QLabel* l : {LabelCategoria[i], LabelDescrizioneCategoria[i]}) {
            QPalette p = l->palette();
            // 0xFCFFFF and 0xF0F0F0 as Windows BGR values.
            p.setColor(QPalette::Window, i == scelta ? QColor(0xFF, 0xFF, 0xFC) : QColor(0xF0, 0xF0, 0xF0));
            l->setPalette(p);
        }
}

// i must be 0 to 6: TestoCategoria turns the letter back into an array index.
void Form11::Option1_Click(int i) {
    categoria_ = QString(QChar(u'A' + i));
    coloraRighe(i);
}

// For a facade the third text is empty, since the constructor left its box unfilled and hidden.
std::array<std::string, 3> Form11::InfoProgetto() const {
    return {TextAllegato->text().toStdString(), TextRic->text().toStdString(),
            TextEmit->text().toStdString()};
}

QString Form11::TestoCategoria() const {
    // categoria_ starts as "A" and changes only in Option1_Click, so it is never empty here; "D"
    // gives index 3.
    const int i = categoria_[0].unicode() - 'A';
    return LabelCategoria[i]->text() + QStringLiteral(" ") + LabelDescrizioneCategoria[i]->text();
}

} // namespace pirn::window
