/*
 * Builds a fixed-size dialog of label and box pairs and fills it from a record view. The
 * constructor lays the pairs out from one table and stores the widgets under the table's index, so
 * testo, imposta and riempi reach a box by number whatever its widget class. The button runs the
 * owner's callback and then hides the dialog, which keeps its widgets and can be filled again.
 */
#include "vorn/window/dialoghi/form10.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"

#include "platform/ui/events.h"
#include "platform/ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorn::window {

Form10::Form10(const MessageTable& m, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + m(riga::kDatiSperimentali2));
    setFixedSize(ui::twipsToPixels(7200), ui::twipsToPixels(5280));
    // Label, box: left column then right column.
    struct Riga {
        int i;
        const char* caption;
        int left, top, width, height;
    };
    // Measures are in twips. The field i, not the position in the table, picks the array slot:
    // "Immagine" stands last but is box 5. The order of the rows is the order of creation, and so
    // the tab order.
    const Riga righe[] = {
        {0, "Certificato", 240, 240, 3000, 315},
        {1, "Data di prova", 240, 840, 1500, 315},
        {2, "Ente di prova", 240, 1440, 3000, 315},
        {3, "Società richiedente", 240, 2040, 3000, 315},
        {4, "Informazione addizionale", 240, 2640, 6700, 1035},
        {6, "m'[kg/m²]", 3600, 240, 1200, 315},
        {7, "s [mm]", 3600, 840, 1200, 315},
        {8, "Ss [m²]", 3600, 1440, 1200, 315},
        {9, "Vr [m³]", 5040, 240, 1200, 315},
        {10, "Ve [m³]", 5040, 840, 1200, 315},
        {11, "Cantiere", 5040, 1440, 1900, 555},
        {5, "Immagine", 240, 4020, 5400, 315},
    };
    for (const Riga& r : righe) {
        auto* l = new QLabel(QString::fromUtf8(r.caption), this);
        ui::placeTwips(l, r.left, r.top, r.width, 255);
        etichette_[static_cast<std::size_t>(r.i)] = nomina(l, "Label1", r.i);
        QWidget* box = nullptr;
        // testo and imposta treat a box that is not a QLineEdit as a QPlainTextEdit without
        // checking, so a third widget class here would break both.
        if (r.i == 4 || r.i == 11) {
            auto* t = new QPlainTextEdit(this);
            t->setReadOnly(true);
            box = t;
        } else {
            auto* t = new QLineEdit(this);
            t->setReadOnly(true);
            box = t;
        }
        // The box starts just under its label: "Certificato" has its label from 240 to 495 and its
        // box from 500.
        ui::placeTwips(box, r.left, r.top + 260, r.width, r.height);
        caselle_[static_cast<std::size_t>(r.i)] = nomina(box, "Text1", r.i);
    }
    etichette_[12] = nomina(new QLabel(QStringLiteral("gg/mm/aaaa"), this), "Label1", 12);
    ui::placeTwips(etichette_[12], 1800, 1140, 1300, 255);
    imposta(1, QStringLiteral("01/01/2000"));
    imposta(5, QStringLiteral("senza"));
    sfoglia_ = nomina(new QPushButton(QStringLiteral("..."), this), "Command1");
    ui::placeTwips(sfoglia_, 5760, 4270, 375, 315);
    sfoglia_->setEnabled(false);
    chiudi_ = nomina(new QPushButton(QStringLiteral("Chiudi"), this), "Command2");
    ui::placeTwips(chiudi_, 2880, 4740, 1215, 375);
    ui::onClick(chiudi_, [this] { Command2_Click(); });
    // Captions 0 to 4 come from message 310 + i, so box 3 takes 313; boxes 5, 7 and 11 have
    // numbers of their own. Labels 6, 8, 9, 10 and 12 keep the text given above.
    for (int i : {0, 1, 2, 3, 4, 7, 11, 5})
        etichette_[static_cast<std::size_t>(i)]->setText(m(i == 5    ? 317
                                                           : i == 7  ? 315
                                                           : i == 11 ? 316
                                                                     : 310 + i));
    chiudi_->setText(m(riga::kChiudi));
    // riempi neither fills nor shows these three pairs, so they stay hidden when a record is
    // loaded.
    for (int i : {9, 10, 11}) {
        caselle_[static_cast<std::size_t>(i)]->hide();
        etichette_[static_cast<std::size_t>(i)]->hide();
    }
}

QString Form10::testo(int i) const {
    QWidget* w = caselle_[static_cast<std::size_t>(i)];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void Form10::imposta(int i, const QString& text) {
    QWidget* w = caselle_[static_cast<std::size_t>(i)];
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else
        static_cast<QPlainTextEdit*>(w)->setPlainText(text);
}

void Form10::riempi(const rules::RecordView& v) {
    imposta(0, v.certificato);
    imposta(1, v.dataProva);
    imposta(2, v.ente);
    imposta(3, v.societa);
    imposta(4, v.informazione);
    imposta(5, v.immagine);
    // The text is emptied as well as hidden, so testo(6) and testo(8) cannot return the values of
    // the record shown before.
    imposta(6, v.showsMassAndArea ? v.massText : QString());
    imposta(7, v.thicknessText);
    imposta(8, v.showsMassAndArea ? v.areaText : QString());
    for (int i : {6, 8}) {
        caselle_[static_cast<std::size_t>(i)]->setVisible(v.showsMassAndArea);
        etichette_[static_cast<std::size_t>(i)]->setVisible(v.showsMassAndArea);
    }
}

void Form10::Command2_Click() {
    // The callback may be left unset; calling an empty std::function would throw.
    if (onChiudi)
        onChiudi();
    hide();
}

} // namespace vorn::window
