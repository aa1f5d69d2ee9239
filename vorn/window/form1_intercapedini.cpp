// Form1: the document's SEA pages and the controls that show them,
// kept in step both ways. Every change of a control is read back at once,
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

// A damping layer is chosen with its box ticked or greyed.
bool spuntata(const QCheckBox* c) {
    return c->checkState() != Qt::Unchecked;
}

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
void collega(Form1* f, QCheckBox* c, const std::function<void()>& leggi) {
    QObject::connect(c, &QCheckBox::stateChanged, f, leggi);
}

} // namespace

void Form1::collegaIntercapedini() {
    auto& doc = documentoElemento.intercapedini();
    for (SeaLeafPanel* g : {&pareteSEA1, &pareteSEA2}) {
        const Parte parte = g->leaf == 1 ? Parte::PareteSEA1 : Parte::PareteSEA2;
        auto leggi = [this, parte] { leggiIntercapedini(parte); };
        auto* visibilita = new OsservaVisibilita(this, leggi);
        collega(this, g->ComboMatSEA, leggi);
        for (std::size_t k = 0; k < g->ComboMatNormaleSEA.size(); ++k) {
            collega(this, g->ComboMatNormaleSEA[k], leggi);
            collega(this, g->TextSpessoreMatSEA[k], leggi);
            g->ComboMatNormaleSEA[k]->installEventFilter(visibilita);
        }
        for (std::size_t j = 0; j < g->ChecklMatSmorzanteSEA.size(); ++j) {
            collega(this, g->ChecklMatSmorzanteSEA[j], leggi);
            collega(this, g->ComboMatSmorzanteSEA[j], leggi);
            collega(this, g->TextSpessoreMatSmorzanteSEA[j], leggi);
            g->ComboMatSmorzanteSEA[j]->installEventFilter(visibilita);
        }
    }

    auto leggiSEA = [this] { leggiIntercapedini(Parte::IntercapedineSEA); };
    auto* visibilitaSEA = new OsservaVisibilita(this, leggiSEA);
    SeaCavityPanel& c = cavitaSEA;
    QObject::connect(c.ComboTipoIntercSEA, &QComboBox::currentIndexChanged, this, leggiSEA);
    collega(this, c.TextSpessoreIntercSEA, leggiSEA);
    for (std::size_t i = 0; i < c.ComboMatMassaIntercSEA.size(); ++i) {
        collega(this, c.ComboMatMassaIntercSEA[i], leggiSEA);
        collega(this, c.TextSpessoreMatMassaIntercSEA[i], leggiSEA);
        collega(this, c.ChecklMatSmorzanteIntercSEA[i], leggiSEA);
        collega(this, c.ComboMatSmorzIntercSEA[i], leggiSEA);
        collega(this, c.TextSpessoreMatSmorzIntercSEA[i], leggiSEA);
        c.ComboMatMassaIntercSEA[i]->installEventFilter(visibilitaSEA);
        c.ComboMatSmorzIntercSEA[i]->installEventFilter(visibilitaSEA);
    }
    for (std::size_t i = 0; i < c.ComboMatFibraIntercSEA.size(); ++i) {
        collega(this, c.ComboMatFibraIntercSEA[i], leggiSEA);
        collega(this, c.TextSpessoreMatFibraIntercSEA[i], leggiSEA);
        c.ComboMatFibraIntercSEA[i]->installEventFilter(visibilitaSEA);
    }

    // The cavity's own page keeps it in step (PannelloIntercapedine).
    for (Parte p : {Parte::PareteSEA1, Parte::PareteSEA2, Parte::IntercapedineSEA})
        leggiIntercapedini(p);
    doc.osserva([this](Parte p) { mostraIntercapedini(p); });
}

void Form1::leggiIntercapedini(Parte parte) {
    auto& doc = documentoElemento.intercapedini();
    switch (parte) {
    case Parte::Intercapedine:
        break;
    case Parte::PareteSEA1:
    case Parte::PareteSEA2: {
        const int foglia = parte == Parte::PareteSEA1 ? 1 : 2;
        const SeaLeafPanel& g = foglia == 1 ? pareteSEA1 : pareteSEA2;
        documento::PareteSEA v;
        v.righe = testo(g.ComboMatSEA);
        for (std::size_t k = 0; k < v.strati.size(); ++k)
            v.strati[k] = {testo(g.ComboMatNormaleSEA[k]), testo(g.TextSpessoreMatSEA[k]),
                           !g.ComboMatNormaleSEA[k]->isHidden()};
        for (std::size_t j = 0; j < v.smorzanti.size(); ++j)
            v.smorzanti[j] = {spuntata(g.ChecklMatSmorzanteSEA[j]), testo(g.ComboMatSmorzanteSEA[j]),
                              testo(g.TextSpessoreMatSmorzanteSEA[j]),
                              !g.ComboMatSmorzanteSEA[j]->isHidden()};
        doc.aggiornaDallaVista(foglia, v);
        break;
    }
    case Parte::IntercapedineSEA: {
        const SeaCavityPanel& c = cavitaSEA;
        documento::IntercapedineSEA v;
        v.tipo = c.ComboTipoIntercSEA->currentIndex();
        v.profondita = testo(c.TextSpessoreIntercSEA);
        for (std::size_t i = 0; i < v.masse.size(); ++i) {
            v.masse[i] = {testo(c.ComboMatMassaIntercSEA[i]), testo(c.TextSpessoreMatMassaIntercSEA[i]),
                          !c.ComboMatMassaIntercSEA[i]->isHidden()};
            v.smorzanti[i] = {spuntata(c.ChecklMatSmorzanteIntercSEA[i]), testo(c.ComboMatSmorzIntercSEA[i]),
                              testo(c.TextSpessoreMatSmorzIntercSEA[i]),
                              !c.ComboMatSmorzIntercSEA[i]->isHidden()};
        }
        for (std::size_t i = 0; i < v.fibre.size(); ++i)
            v.fibre[i] = {testo(c.ComboMatFibraIntercSEA[i]), testo(c.TextSpessoreMatFibraIntercSEA[i]),
                          !c.ComboMatFibraIntercSEA[i]->isHidden()};
        doc.aggiornaDallaVista(v);
        break;
    }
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
    auto spunta = [](QCheckBox* c, bool on) { c->setCheckState(on ? Qt::Checked : Qt::Unchecked); };
    switch (parte) {
    case Parte::Intercapedine:
        return;
    case Parte::PareteSEA1:
    case Parte::PareteSEA2: {
        const int foglia = parte == Parte::PareteSEA1 ? 1 : 2;
        SeaLeafPanel& g = foglia == 1 ? pareteSEA1 : pareteSEA2;
        const documento::PareteSEA v = doc.pareteSEA(foglia);
        g.ComboMatSEA->setText(v.righe);
        for (std::size_t k = 0; k < v.strati.size(); ++k)
            scriviRiga(g.ComboMatNormaleSEA[k], g.TextSpessoreMatSEA[k], v.strati[k]);
        for (std::size_t j = 0; j < v.smorzanti.size(); ++j) {
            spunta(g.ChecklMatSmorzanteSEA[j], v.smorzanti[j].presente);
            scriviRiga(g.ComboMatSmorzanteSEA[j], g.TextSpessoreMatSmorzanteSEA[j], v.smorzanti[j]);
        }
        break;
    }
    case Parte::IntercapedineSEA: {
        SeaCavityPanel& c = cavitaSEA;
        const documento::IntercapedineSEA v = doc.intercapedineSEA();
        if (v.tipo != c.ComboTipoIntercSEA->currentIndex())
            c.ComboTipoIntercSEA->setListIndex(v.tipo);
        c.TextSpessoreIntercSEA->setText(v.profondita);
        for (std::size_t i = 0; i < v.masse.size(); ++i) {
            scriviRiga(c.ComboMatMassaIntercSEA[i], c.TextSpessoreMatMassaIntercSEA[i], v.masse[i]);
            spunta(c.ChecklMatSmorzanteIntercSEA[i], v.smorzanti[i].presente);
            scriviRiga(c.ComboMatSmorzIntercSEA[i], c.TextSpessoreMatSmorzIntercSEA[i], v.smorzanti[i]);
        }
        for (std::size_t i = 0; i < v.fibre.size(); ++i)
            scriviRiga(c.ComboMatFibraIntercSEA[i], c.TextSpessoreMatFibraIntercSEA[i], v.fibre[i]);
        break;
    }
    }
    leggiIntercapedini(parte);
}

} // namespace vorn::window
