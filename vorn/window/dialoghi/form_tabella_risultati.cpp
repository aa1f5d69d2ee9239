#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"

#include "platform/ui/events.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vorn::window {

namespace {

// The design's widths, in twips, grown for the fonts a plain system has (Verdana and
// Arial are not there, their stand-ins are wider): each column 450 wider, so the
// title, the headers and the button captions show whole.
constexpr int kPiu = 450;

const std::array<int, 21> kRigheY{720,  1005, 1305, 1590, 1875, 2160, 2460, 2745, 3045, 3330, 3615,
                                  3915, 4200, 4485, 4785, 5070, 5355, 5655, 5940, 6225, 6525};
const std::array<const char*, 21> kFrequenze{"50",   "63",   "80",   "100",  "125",  "160",  "200",
                                             "250",  "315",  "400",  "500",  "630",  "800",  "1000",
                                             "1250", "1600", "2000", "2500", "3150", "4000", "5000"};

QLineEdit* cella(QWidget* parent, const QString& text, int l, int t, int w, int h, bool border) {
    auto* e = place(new QLineEdit(text, parent), l, t, w, h);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignCenter);
    e->setFrame(border);
    return e;
}

} // namespace

QString TestoCopiaRisultati(const QString& label1, const QString& label2, const std::array<QString, 24>& c1,
                            const std::array<QString, 24>& c2,
                            const std::array<int, models::kRatedBandCount>& curva, double trasl,
                            bool conRiferimento) {
    const QChar tab(9);
    QStringList lines;
    lines << label1 + tab + label2 + tab + QStringLiteral("Rif [dB]") + tab;
    for (int i = 0; i < 24; ++i) {
        const auto u = static_cast<std::size_t>(i);
        QString terza;
        if (conRiferimento && i >= 3 && i <= 18)
            terza = ui::numberText(curva[static_cast<std::size_t>(i - 3)] + trasl);
        lines << c1[u] + tab + c2[u] + tab + terza + tab;
    }
    return lines.join(QChar(10));
}

FormTabellaRisultati::FormTabellaRisultati(const MessageTable& m, std::unique_ptr<FonteRiferimento> fonte,
                                           QWidget* parent)
    : QDialog(parent), fonte_(std::move(fonte)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(2190 + 2 * kPiu), ui::twipsToPixels(8475));
    move(ui::twipsToPixels(45), ui::twipsToPixels(435));
    setWindowTitle(QStringLiteral("Risultati calcolo"));
    setStyleSheet(
        QStringLiteral("QDialog, QGroupBox, QLabel { background: rgb(240,240,240); color: rgb(22,37,75); }"
                       "QGroupBox { font: italic 8pt 'Verdana'; }"));

    riquadro_ =
        place(nomina(new QGroupBox(QStringLiteral("Spettro"), this), "Frame1"), 10, 0, 2160 + 2 * kPiu, 6855);
    intestazioneFrequenze_ = place(nomina(new QLabel(QStringLiteral("Frequenza [Hz]"), riquadro_), "Label1"),
                                   60, 240, 1095 + kPiu, 255);
    intestazioneValori_ = place(nomina(new QLabel(QStringLiteral("Ri [dB]"), riquadro_), "Label2"),
                                1350 + kPiu, 240, 600 + kPiu, 255);
    for (QLabel* l : {intestazioneFrequenze_, intestazioneValori_}) {
        l->setStyleSheet(QStringLiteral("font: bold 6.75pt 'Verdana';"));
        l->setAlignment(Qt::AlignCenter);
    }
    // Thin rules around and between the band rows.
    auto rule = [this](int l, int t, int w, int h) {
        auto* f = place(new QFrame(riquadro_), l, t, w, h);
        f->setStyleSheet(QStringLiteral("background: rgb(160,160,160);"));
    };
    rule(30, 675, 2070 + 2 * kPiu, 15);
    for (int i = 0; i < 21; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const int y = kRigheY[u];
        etichette_[u] = cella(riquadro_, QString::fromLatin1(kFrequenze[u]), 300, y, 615 + kPiu, 200, false);
        etichette_[u]->setStyleSheet(QStringLiteral("font: bold 8pt 'Arial'; background: rgb(240,240,240);"));
        valori_[u] = cella(riquadro_, QStringLiteral("0"), 1300 + kPiu, y, 700 + kPiu, 200, false);
        valori_[u]->setStyleSheet(QStringLiteral("font: 8pt 'Arial'; background: rgb(240,240,240);"));
        rule(30, i + 1 < 21 ? (y + 200 + kRigheY[u + 1]) / 2 : 6765, 2070 + 2 * kPiu, 15);
    }
    for (int x : {30, 1200 + kPiu, 2100 + 2 * kPiu})
        rule(x, 675, 15, 6090);

    const std::array<int, 3> ySingoli{6960, 7245, 7545};
    const std::array<const char*, 3> etichette{"Rw [dB]", "C [dB]", "Ctr [dB]"};
    for (int r = 0; r < 3; ++r) {
        const std::size_t u = 21 + static_cast<std::size_t>(r);
        etichette_[u] = cella(this, QString::fromLatin1(etichette[static_cast<std::size_t>(r)]), 60,
                              ySingoli[static_cast<std::size_t>(r)], 1095 + kPiu, 280, false);
        etichette_[u]->setStyleSheet(
            QStringLiteral("font: bold 8pt 'Verdana'; background: rgb(240,240,240);"));
        valori_[u] = cella(this, r < 2 ? QStringLiteral("0") : QString(), 1250 + kPiu,
                           ySingoli[static_cast<std::size_t>(r)], 700 + kPiu, 280, true);
    }
    for (int i = 0; i < kRighe; ++i) {
        nomina(etichette_[static_cast<std::size_t>(i)], "Text1", i);
        nomina(valori_[static_cast<std::size_t>(i)], "Text2", i);
    }
    pulsanti_[0] = place(nomina(new QPushButton(QStringLiteral("Chiudi"), this), "Command1", 0), 0, 7920,
                         975 + kPiu, 495);
    pulsanti_[1] = place(nomina(new QPushButton(QStringLiteral("Copia i dati"), this), "Command1", 1),
                         1200 + kPiu, 7920, 975 + kPiu, 495);
    pulsanti_[0]->setDefault(true);
    // The design's small button font; the buttons' frames take no space from their captions.
    for (QPushButton* b : pulsanti_)
        b->setStyleSheet(QStringLiteral("font: 8pt 'Verdana'; padding: 0px;"));
    for (int i = 0; i < 2; ++i)
        ui::onClick(pulsanti_[static_cast<std::size_t>(i)], [this, i] { Command1_Click(i); });
    for (int i = 0; i < kRighe; ++i)
        ui::onChange(valori_[static_cast<std::size_t>(i)], [this, i] { Text2_Change(i); });
    InitMess(m);
}

void FormTabellaRisultati::impostaIntestazioneValori(const QString& testo) {
    intestazioneValori_->setText(testo);
}

void FormTabellaRisultati::impostaRiga(int i, const QString& etichetta, const QString& valore) {
    impostaEtichetta(i, etichetta);
    valori_.at(static_cast<std::size_t>(i))->setText(valore);
}

void FormTabellaRisultati::impostaEtichetta(int i, const QString& etichetta) {
    etichette_.at(static_cast<std::size_t>(i))->setText(etichetta);
}

void FormTabellaRisultati::mostraRiga(int i, bool visibile) {
    const auto u = static_cast<std::size_t>(i);
    etichette_.at(u)->setVisible(visibile);
    valori_.at(u)->setVisible(visibile);
}

void FormTabellaRisultati::InitMess(const MessageTable& m) {
    setWindowTitle(m(riga::kRisultatiCalcolo));
    riquadro_->setTitle(m(riga::kSpettro));
    intestazioneFrequenze_->setText(m(riga::kFrequenzaHz));
    pulsanti_[0]->setText(m(riga::kChiudi));
    pulsanti_[1]->setText(m(riga::kCopiaDati));
}

void FormTabellaRisultati::Text2_Change(int) {
    pulsanti_[1]->setEnabled(true);
}

void FormTabellaRisultati::Command1_Click(int index) {
    if (index == 0) {
        if (onClose)
            onClose();
        hide();
        deleteLater();
        return;
    }
    if (index != 1)
        return;
    std::array<QString, 24> c1, c2;
    for (std::size_t i = 0; i < 24; ++i) {
        c1[i] = etichette_[i]->text();
        c2[i] = valori_[i]->text();
    }
    // No source: a zero curve, as before any calculation.
    const StatoRisultati nessuno;
    const StatoRisultati& r = fonte_ ? fonte_->risultati() : nessuno;
    const QString text = TestoCopiaRisultati(intestazioneFrequenze_->text(), intestazioneValori_->text(), c1,
                                             c2, r.CurvaRiferimento, r.TraslazioneRiferimento,
                                             fonte_ ? fonte_->colonnaRiferimento() : true);
    QClipboard* clip = QApplication::clipboard();
    clip->clear();
    clip->setText(text);
    pulsanti_[1]->setEnabled(false);
}

} // namespace vorn::window
