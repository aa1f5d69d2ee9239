// Form1: the document's cavity and the controls that show it (the SEA panels
// keep their pages). Kept in step both ways. Every change of a control is read back at once,
// before the control's own handler runs, so that a handler, the drawing and
// the totals read the document as the page already shows it.

#include "vorn/window/form1.h"

#include <QEvent>
#include <QObject>

namespace vorn::window {

using Parte = documento::DocumentoIntercapedini::Parte;

namespace {

// Rows that join or leave the element by being shown or hidden (the row count,
// the cavity kind, the element type): the document reads them again then.
class OsservaVisibilita : public QObject {
public:
    OsservaVisibilita(QObject* parent, std::function<void()> leggi)
        : QObject(parent), leggi_(std::move(leggi)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            leggi_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> leggi_;
};

QString testo(const QLineEdit* b) {
    return b->text();
}
QString testo(const ui::LegacyCombo* c) {
    return c->text();
}

void collega(Form1* f, QLineEdit* b, const std::function<void()>& leggi) {
    QObject::connect(b, &QLineEdit::textChanged, f, leggi);
}
void collega(Form1* f, ui::LegacyCombo* c, const std::function<void()>& leggi) {
    QObject::connect(c->lineEdit(), &QLineEdit::textChanged, f, leggi);
}
void collega(Form1* f, QRadioButton* r, const std::function<void()>& leggi) {
    QObject::connect(r, &QRadioButton::toggled, f, leggi);
}

} // namespace

void Form1::collegaIntercapedini() {
    auto& doc = documentoElemento.intercapedini();
    auto leggiIntercapedine = [this] { leggiIntercapedini(Parte::Intercapedine); };
    auto* visibilitaIntercapedine = new OsservaVisibilita(this, leggiIntercapedine);
    for (auto* o : Option2)
        collega(this, o, leggiIntercapedine);
    for (QLineEdit* b : {Text9, Text31})
        collega(this, b, leggiIntercapedine);
    collega(this, Combo18, leggiIntercapedine);
    Text31->installEventFilter(visibilitaIntercapedine);
    for (std::size_t i = 0; i < intercapedine.Combo9.size(); ++i) {
        collega(this, intercapedine.Combo9[i], leggiIntercapedine);
        collega(this, intercapedine.Text26[i], leggiIntercapedine);
        collega(this, intercapedine.Combo17[i], leggiIntercapedine);
        intercapedine.Combo9[i]->installEventFilter(visibilitaIntercapedine);
    }

    leggiIntercapedini(Parte::Intercapedine);
    doc.osserva([this](Parte p) { mostraIntercapedini(p); });
}

void Form1::leggiIntercapedini(Parte parte) {
    auto& doc = documentoElemento.intercapedini();
    switch (parte) {
    case Parte::Intercapedine: {
        documento::Intercapedine v;
        v.riempimento = Option2[2]->isChecked()   ? documento::Intercapedine::Generico
                        : Option2[1]->isChecked() ? documento::Intercapedine::Fibroso
                                                  : documento::Intercapedine::Vuota;
        v.profondita = testo(Text9);
        v.spessoreRiempimento = testo(Text31);
        v.spessoreRiempimentoInUso = !Text31->isHidden();
        v.righe = testo(Combo18);
        for (std::size_t i = 0; i < v.strati.size(); ++i) {
            v.strati[i] = {testo(intercapedine.Combo9[i]), testo(intercapedine.Text26[i]),
                           !intercapedine.Combo9[i]->isHidden()};
            v.lastre[i] = testo(intercapedine.Combo17[i]);
        }
        doc.aggiornaDallaVista(v);
        break;
    }
    case Parte::PareteSEA1:
    case Parte::PareteSEA2:
    case Parte::IntercapedineSEA:
        break; // the SEA panels keep theirs
    }
}

// The document's values into the controls in the order a user would type them:
// each control's own change handling runs as for an edit, and each write is
// read back, so the document ends as the page shows it. Which rows are in use
// is the page's to decide (the row count and the kind written here decide it).
void Form1::mostraIntercapedini(Parte parte) {
    const auto& doc = documentoElemento.intercapedini();
    auto scriviRiga = [](ui::LegacyCombo* nome, QLineEdit* spessore, const auto& riga) {
        nome->setText(riga.materiale);
        spessore->setText(riga.spessore);
    };
    switch (parte) {
    case Parte::Intercapedine: {
        const documento::Intercapedine v = doc.intercapedine();
        Option2[static_cast<std::size_t>(std::clamp(v.riempimento, 0, 2))]->setChecked(true);
        Text9->setText(v.profondita);
        Text31->setText(v.spessoreRiempimento);
        Combo18->setText(v.righe);
        for (std::size_t i = 0; i < v.strati.size(); ++i) {
            scriviRiga(intercapedine.Combo9[i], intercapedine.Text26[i], v.strati[i]);
            intercapedine.Combo17[i]->setText(v.lastre[i]);
        }
        break;
    }
    case Parte::PareteSEA1:
    case Parte::PareteSEA2:
    case Parte::IntercapedineSEA:
        return; // the SEA panels show theirs
    }
    leggiIntercapedini(parte);
}

} // namespace vorn::window
