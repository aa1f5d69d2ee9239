/*
 * Asks for an element's width and height in metres and hands the typed texts to the opener. The
 * boxes start at 4 and 2.7, impostaDimensioni can replace them, and Command1_Click checks both
 * against kLatoElemento before it calls onAccept and closes. The free functions apply the same
 * range to bare texts, so sides can be checked or multiplied without the window.
 */
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "platform/runtime/numbers.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/place.h"

#include "common/module4.h"

#include "vorn/rules/element_kinds.h"

#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vorn::window {

namespace {

// Folds two layers into one: checkNumber's result is empty for a refused text, and the optional
// inside it can be empty too. Both come out as nullopt.
std::optional<double> numero(const QString& t) {
    const auto v = ui::checkNumber(QString(), t, kLatoElemento);
    return v ? *v : std::nullopt;
}

} // namespace

// Tests whether each side was read, not its value: an optional holding 0 still counts as present.
bool DimensioniValide(const QString& l, const QString& a) {
    return numero(l) && numero(a);
}

std::optional<double> AreaFacciata(const QString& l, const QString& a) {
    const auto x = numero(l), y = numero(a);
    // The presence tests come first because dereferencing an empty optional is undefined.
    if (!x || !y || !std::isfinite(*x * *y))
        return std::nullopt;
    // The product as it is (4 x 2.7 = 10.8, 1.55 x 2.55 = 3.9525): never rounded to a tenth.
    return *x * *y;
}

FormDimensioniElemento::FormDimensioniElemento(const MessageTable& m, const QString& tipo, QWidget* parent)
    : QDialog(parent), lingua_(runtime::numberLanguageOf(m.language().toStdString())) {
    setWindowTitle(QStringLiteral("ZUMAROpro"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twipsToPixels(3105), ui::twipsToPixels(1935));
    setStyleSheet(QStringLiteral("QDialog { background: rgb(240,240,240); }"
                                 "QGroupBox { font: italic 8pt 'Verdana'; color: rgb(22,37,75); }"
                                 "QLabel { font: bold 8pt 'Verdana'; color: rgb(22,37,75); }"));
    Frame1 = place(new QGroupBox(QStringLiteral("Dimensioni della parete"), this), 120, 120, 2895, 1215);
    Label5 = place(new QLabel(QStringLiteral("Larghezza (m):"), Frame1), 120, 360, 1575, 255);
    Text1 = place(new QLineEdit(QStringLiteral("4"), Frame1), 2040, 360, 735, 285);
    Label6 = place(new QLabel(QStringLiteral("Altezza (m):"), Frame1), 120, 720, 1215, 255);
    Text2 = place(new QLineEdit(ui::numberText(2.7), Frame1), 2040, 720, 735, 285);
    // Centred in the window: (3105 - 1215) / 2 = 945.
    Command1 = place(new QPushButton(QStringLiteral("Ok"), this), 945, 1440, 1215, 375);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label5->setObjectName(QStringLiteral("Label5"));
    Text1->setObjectName(QStringLiteral("Text1"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    for (QLineEdit* box : {Text1, Text2}) {
        NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Numerico, false);
        // Installed last, so it sees every key, also one the numeric filter refuses.
        box->installEventFilter(this);
        // Enter in a box presses the default button.
        connect(box, &QLineEdit::returnPressed, this, [this] { Command1_Click(); });
    }
    ui::onClick(Command1, [this] { Command1_Click(); });

    // The frame title depends on the calculation type, so it is set here and not in InitMess,
    // which has only the message table.
    Frame1->setTitle(kinds::tipoCalcolo(tipo) == kinds::TipoCalcolo::Sea ? m(riga::kDimensioniPareteDoppia)
                                                                         : m(riga::kDimensioniParete));
    InitMess(m);
}

// Setting the texts from code sends no key press, so onKeyPress does not run for a loaded size.
void FormDimensioniElemento::impostaDimensioni(const documento::Numero& larghezza,
                                               const documento::Numero& altezza) {
    // A size saved under one language ("1,2") shows in this window's separator.
    Text1->setText(documento::testoDelNumero(larghezza, lingua_));
    Text2->setText(documento::testoDelNumero(altezza, lingua_));
}

bool FormDimensioniElemento::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the box handles the key, so its text is still the old one. Keys that change
    // nothing, such as the arrows, count too. The key is not consumed here.
    if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == Text2) && onKeyPress)
        onKeyPress();
    return QDialog::eventFilter(watched, event);
}

void FormDimensioniElemento::InitMess(const MessageTable& m) {
    Command1->setText(m(riga::kOk));
    Label5->setText(m(riga::kLarghezzaM));
    Label6->setText(m(riga::kAltezzaM));
    // The box names are taken from the labels, so the labels must have their final text by now.
    ui::setBoxRule(Text1, ui::boxName(Label5->text()), kLatoElemento);
    ui::setBoxRule(Text2, ui::boxName(Label6->text()), kLatoElemento);
}

void FormDimensioniElemento::Command1_Click() {
    // A refused size says which box, what was typed and what it takes, and leaves the focus there.
    for (QLineEdit* box : {Text1, Text2}) {
        // Width is checked before height, and the first refusal ends the click, so one message
        // appears at a time.
        bool rifiutato = false;
        (void)ui::readBox(box, box->accessibleName(), kLatoElemento, this, &rifiutato);
        if (!rifiutato)
            continue;
        // With the refused text selected, the next typing replaces it.
        box->selectAll();
        return;
    }
    // The opener receives the texts while the dialog is still open; numbers read during the check
    // are discarded.
    if (onAccept)
        onAccept(Text1->text(), Text2->text());
    accept();
}

} // namespace vorn::window
