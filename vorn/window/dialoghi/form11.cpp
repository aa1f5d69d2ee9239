/*
 * Edits the label and value pairs of a project through a reference to the caller's array, which
 * must therefore outlive the window. The constructor builds the widgets and ends with Form_Load,
 * which copies the pairs into them. Command1_Click copies them back for button 1 and then runs
 * onOk; button 0 leaves the array untouched. Both close the window, which deletes it, so a plain
 * pointer to it must not be used afterwards.
 */
#include "vorn/window/dialoghi/form11.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"

#include "vorn/reports/print/pagina.h"

#include "platform/ui/events.h"
#include "platform/ui/twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorn::window {

namespace {

// Pairs from the top: 6, 7, 1, 3, 0, 2, 4, 5, each label above its value.
struct Posto {
    // The pair's number, then the tops of its label and of its value in twips. A value starts
    // where its label of height 285 ends: 120 + 285 = 405 for pair 6.
    int coppia, etichetta, valore;
};
constexpr std::array<Posto, 8> kPosti{{{6, 120, 405},
                                       {7, 720, 1005},
                                       {1, 1875, 2160},
                                       {3, 2475, 2760},
                                       {0, 3075, 3360},
                                       {2, 3675, 3960},
                                       {4, 4275, 4560},
                                       {5, 4875, 5160}}};

// The note keeps CR LF line breaks in InfoProgetto, as the reports and the project file expect.
QString aCrLf(QString s) {
    // Pairs of CR LF must shrink to LF first: otherwise the next step would turn "a\r\nb" into
    // "a\n\nb", and one break would come back as two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s.replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

// Labels 0, 2, 4 and 7 can be edited; the constructor makes 1, 3, 5 and 6 read-only.
bool Form11::Text2_KeyPress(int index) {
    return !(index == 1 || index == 3 || index == 5 || index == 6);
}

Form11::Form11(const MessageTable& m, InfoCoppie& info, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), info_(info) {
    setObjectName(QStringLiteral("Form11"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m(riga::kTitoloInfoProgetto));
    ui::resizeTwips(this, 6045, 6855); // room for the buttons below the note
    setStyleSheet(QStringLiteral(
        "Form11 { background: rgb(240,240,240); }"
        "QLineEdit[ruolo=\"etichetta\"] { border: none; background: rgb(236,236,236);"
        " color: rgb(22,37,75); font: bold 8pt 'Verdana'; }"
        "QLineEdit[ruolo=\"valore\"], QPlainTextEdit { color: rgb(22,37,75); font: 8pt 'Arial'; }"
        "QPushButton { font: 8pt 'Verdana'; }"));
    // Indexed by pair number, not by position on the window. Form_Load replaces these texts with
    // the stored labels before the window is shown.
    const std::array<const char*, 8> design{
        "Progetto",         "Cliente", "Progetto n.",       "Tecnico",
        "Dati di progetto", "Note",    "Allegato n./sigla", "Descrizione dell'elemento"};
    for (const auto& p : kPosti) {
        const auto i = static_cast<std::size_t>(p.coppia);
        etichette_[i] = place(nomina(new QLineEdit(QString::fromUtf8(design[i]), this), "Text2", p.coppia),
                              120, p.etichetta, 2775, 285);
        // The style sheet tells the label boxes from the value boxes by this.
        etichette_[i]->setProperty("ruolo", QStringLiteral("etichetta"));
        // The fixed labels take no key; the others can be renamed.
        etichette_[i]->setReadOnly(!Text2_KeyPress(p.coppia));
        if (p.coppia == 5) {
            // valori_[5] stays null, which is why Form_Load and Command1_Click test for pair 5
            // before they touch valori_.
            nota_ = place(nomina(new QPlainTextEdit(this), "Text1", 5), 120, p.valore, 5775, 885);
            nota_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        } else {
            valori_[i] = place(nomina(new QLineEdit(this), "Text1", p.coppia), 120, p.valore, 5775, 285);
            valori_[i]->setProperty("ruolo", QStringLiteral("valore"));
        }
    }
    pulsanti_[1] = place(nomina(new QPushButton(m(riga::kOk), this), "Command1", 1), 3600, 6360, 1095, 375);
    pulsanti_[0] =
        place(nomina(new QPushButton(m(riga::kAnnulla), this), "Command1", 0), 4800, 6360, 1095, 375);
    for (int i = 0; i < 2; ++i)
        ui::onClick(pulsanti_[static_cast<std::size_t>(i)], [this, i] { Command1_Click(i); });
    // Must come last, since it writes to widgets made above.
    Form_Load();
}

// The note goes into its box with plain LF breaks; aCrLf restores CR LF on "Ok".
void Form11::Form_Load() {
    for (std::size_t i = 0; i < 8; ++i) {
        etichette_[i]->setText(info_[0][i]);
        if (i == 5)
            nota_->setPlainText(QString(info_[1][i]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        else
            valori_[i]->setText(info_[1][i]);
    }
}

void Form11::Command1_Click(int index) {
    if (index == 1) {
        for (std::size_t i = 0; i < 8; ++i) {
            info_[0][i] = etichette_[i]->text();
            info_[1][i] = i == 5 ? aCrLf(nota_->toPlainText()) : valori_[i]->text();
        }
        if (onOk)
            onOk();
    }
    // The deletion on close is deferred to the event loop, so the object still exists while this
    // handler returns.
    close();
}

} // namespace vorn::window
