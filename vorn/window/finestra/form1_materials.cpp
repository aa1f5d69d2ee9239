// Form1: the material window, loaded by its openers and unloaded by its own
// commands, and what it asks of the layer rows: the row of a slot, the copy of
// a chosen material into it, and the lists brought up to date after an edit.

#include "righe/vorn.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form2.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"

#include "vorn/rules/keyword_lists.h"

namespace vorn::window {

using namespace services;
using materiali::Famiglia;

namespace {

// One layer row of a slot: its material combo and thickness box.
struct RigaSlot {
    ui::LegacyCombo* combo = nullptr;
    QLineEdit* spessore = nullptr;
};

template <std::size_t N>
std::optional<RigaSlot> riga(const std::array<ui::LegacyCombo*, N>& combos,
                             const std::array<QLineEdit*, N>& boxes, int r) {
    if (r < 0 || r >= static_cast<int>(N))
        return std::nullopt;
    return RigaSlot{combos[static_cast<std::size_t>(r)], boxes[static_cast<std::size_t>(r)]};
}

// No range test is made here: a null combo from the panel means the row does not exist, and the
// thickness box is asked for only after that test.
template <class Pannello, class Fila> std::optional<RigaSlot> rigaSEA(const Pannello& p, Fila fila, int r) {
    ui::LegacyCombo* combo = p.listaMateriali(fila, r);
    if (!combo)
        return std::nullopt;
    return RigaSlot{combo, p.casellaSpessore(fila, r)};
}

// The row is checked against kRighe before the panel is asked, so a bad index gives an empty
// result and the panel's accessors never see it.
std::optional<RigaSlot> rigaStrati(const PannelloStrati& p, int r) {
    if (r < 0 || r >= PannelloStrati::kRighe)
        return std::nullopt;
    return RigaSlot{p.listaMateriali(r), p.casellaSpessore(r)};
}

std::optional<RigaSlot> rigaIntercapedine(const PannelloIntercapedine& p, int r) {
    if (r < 0 || r >= PannelloIntercapedine::kRighe)
        return std::nullopt;
    return RigaSlot{p.listaMateriali(r), p.casellaSpessore(r)};
}

// Row `r` (from 0) of the slot's control arrays; nothing outside them.
std::optional<RigaSlot> rigaDelSlot(const Form1& f, const QString& slot, int r) {
    // The slot text is the key shared by rigaDelSlot, nomeNelloStrato, copiaNellaRiga and elenchi.
    // It is compared exactly, so a slot renamed or added in one of them has to be changed in the
    // others too.
    if (slot == u"Parete 1")
        return rigaStrati(f.pannelloStrati(documento::kParete1), r);
    if (slot == u"Parete 2")
        return rigaStrati(f.pannelloStrati(documento::kParete2), r);
    if (slot == u"Mat. resiliente")
        return rigaStrati(f.pannelloStrati(documento::kResilienti), r);
    if (slot == u"Intercapedine")
        return rigaIntercapedine(f.pannelloIntercapedine(), r);
    using FilaSEA = PannelloSEA::Fila;
    using FilaIntercSEA = PannelloIntercapedineSEA::Fila;
    // The SEA slots are not spelled out here: their texts come from the panels through
    // destinazione. These must match the literals used in the rest of the file, or the row is not
    // found.
    for (int foglia : {1, 2})
        for (FilaSEA fila : {FilaSEA::Strato, FilaSEA::Smorzante})
            if (slot == f.pannelloSEA(foglia).destinazione(fila))
                return rigaSEA(f.pannelloSEA(foglia), fila, r);
    for (FilaIntercSEA fila : {FilaIntercSEA::Massa, FilaIntercSEA::Smorzante, FilaIntercSEA::Fibra})
        if (slot == PannelloIntercapedineSEA::destinazione(fila))
            return rigaSEA(f.pannelloIntercapedineSEA(), fila, r);
    // An unknown slot ends like a row out of range, and callers treat both alike: they skip the
    // row, or report that there is none.
    return std::nullopt;
}

// The name field of layer r + 1 of the slot's set, or nullptr.
QString* nomeNelloStrato(Form1& f, const QString& slot, int r) {
    auto& s = f.st.sets;
    // The sets are of different types, so the lambda is generic and takes the limit from each
    // set's own kRows. The pointer it returns leads into st.sets: writing through it changes the
    // stored layer.
    auto pick = [r](auto& set) -> QString* {
        if (r < 0 || r >= std::remove_reference_t<decltype(set)>::kRows)
            return nullptr;
        // Controls count from 0 and layers from 1: r = 0 gives row(1), and r = kRows - 1 gives the
        // last one, row(kRows).
        return &set.row(r + 1).NomeMateriale;
    };
    if (slot == u"Parete 1")
        return pick(s.StratiParete1);
    if (slot == u"Parete 2")
        return pick(s.StratiParete2);
    if (slot == u"Parete 1 normale SEA")
        return pick(s.StratiSEA1);
    if (slot == u"Parete 2 normale SEA")
        return pick(s.StratiSEA2);
    if (slot == u"Parete 1 smorzante SEA")
        return pick(s.StratiSmorzantiSEA1);
    if (slot == u"Parete 2 smorzante SEA")
        return pick(s.StratiSmorzantiSEA2);
    if (slot == u"Intercapedine massa SEA")
        return pick(s.StratiMassaIntercSEA);
    if (slot == u"Intercapedine smorzante SEA")
        return pick(s.StratiSmorzantiIntercSEA);
    if (slot == u"Intercapedine")
        return pick(s.StratiIntercapedine);
    if (slot == u"Intercapedine fibra SEA")
        return pick(s.StratiFibraIntercSEA);
    if (slot == u"Mat. resiliente")
        return pick(s.StratiResilienti);
    return nullptr;
}

// A slot whose rows offer the materials of one family. With a null filtro the rows list the whole
// family.
struct Elenco {
    QString slot;
    int righe = 0;
    ui::LegacyCombo* filtro = nullptr; // keyword filter of the rows, if any
};

// Tells materialiCambiati which rows an edit in a family touches. Structural materials, for
// example, reach eight slots, of which only the two wall slots have a keyword filter. A row count
// set too low would leave the last rows with outdated lists; rows that rigaDelSlot cannot find are
// skipped.
std::vector<Elenco> elenchi(Form1& f, Famiglia fam) {
    switch (fam) {
    case Famiglia::Strutturale:
        return {{QStringLiteral("Parete 1"), 10, f.pannelloStrati(documento::kParete1).listaParole()},
                {QStringLiteral("Parete 2"), 10, f.pannelloStrati(documento::kParete2).listaParole()},
                {QStringLiteral("Parete 1 normale SEA"), 3, nullptr},
                {QStringLiteral("Parete 2 normale SEA"), 3, nullptr},
                {QStringLiteral("Parete 1 smorzante SEA"), 6, nullptr},
                {QStringLiteral("Parete 2 smorzante SEA"), 6, nullptr},
                {QStringLiteral("Intercapedine massa SEA"), 2, nullptr},
                {QStringLiteral("Intercapedine smorzante SEA"), 2, nullptr}};
    case Famiglia::Fibrosa:
        return {{QStringLiteral("Intercapedine"), 7, f.pannelloIntercapedine().listaParole()},
                {QStringLiteral("Intercapedine fibra SEA"), 3, nullptr}};
    case Famiglia::Resiliente:
        return {
            {QStringLiteral("Mat. resiliente"), 10, f.pannelloStrati(documento::kResilienti).listaParole()}};
    }
    return {};
}

// Replaces the entries of a keyword filter while its current text is to stay, because
// materialiCambiati reads that text straight afterwards to choose the materials for the rows.
void riempiParole(ui::LegacyCombo* c, const QString& tutti, const QStringList& parole, bool ordinate) {
    c->clearKeepingText();
    if (ordinate) {
        c->addSorted(tutti);
        for (const QString& p : parole)
            c->addSorted(p);
    } else {
        // Unsorted, the entry for all materials comes first and the keywords follow in the order
        // they were gathered from the table.
        c->addKeepingText(tutti);
        for (const QString& p : parole)
            c->addKeepingText(p);
    }
}

} // namespace

// Creates the window on first use and hands back the same one until unloadForm2. The pointer is
// stored before Form_Load runs, so a call back into form2() during loading finds this window and
// does not make a second one.
Form2* Form1::form2() {
    if (!form2_) {
        form2_ = new Form2(*this);
        form2_->Form_Load();
    }
    return form2_;
}

// Never creates the window: the result is null before the first form2() call and again after
// unloadForm2.
Form2* Form1::form2IfLoaded() const {
    return form2_;
}

void Form1::unloadForm2() {
    if (!form2_)
        return;
    // Called from the window's own handlers: deleted once they have returned.
    form2_->hide();
    form2_->deleteLater();
    // Cleared at once, though the deletion is still pending, so that a form2() call in the
    // meantime builds a new window and does not return the one about to go.
    form2_ = nullptr;
}

void Form1::DB_base_Click() {
    // Browsing and editing only: the options choose the table, "Seleziona" stays off.
    st.DestinazioneMateriale = QStringLiteral("menu");
    // Must be read before form2(), which creates a missing window and would make this true every
    // time.
    const bool loaded = form2_ != nullptr;
    Form2* w = form2();
    w->apriDalMenu(loaded);
    w->show();
    // The window may already be open behind others, where show() alone would not bring it forward.
    w->raise();
    w->activateWindow();
}

// An empty optional means the slot has no such row; an empty string means the row is there but
// shows no material.
std::optional<QString> Form1::materialeNellaRiga(const QString& slot, int r) const {
    const auto row = rigaDelSlot(*this, slot, r);
    if (!row)
        return std::nullopt;
    return row->combo->text();
}

// Returns false with nothing changed when the slot has no row r. Otherwise the order matters: the
// layer is filled before the thickness box is written, so the box's handling works on the new
// material's properties.
bool Form1::copiaNellaRiga(const QString& slot, int r, const DbRecord& record, const QString& spessore) {
    const auto row = rigaDelSlot(*this, slot, r);
    if (!row)
        return false;
    auto& s = st.sets;
    const int n = r + 1;
    // A record without a name blanks the combo and its tooltip.
    const QString nome = textField(record, col::Materiale).value_or(QString());
    row->combo->setText(nome);
    row->combo->setToolTip(nome);
    if (slot == u"Parete 1")
        s.StratiParete1.row(n) = toStratoMateriale(record);
    else if (slot == u"Parete 2")
        s.StratiParete2.row(n) = toStratoMateriale(record);
    else if (slot == u"Parete 1 normale SEA")
        s.StratiSEA1.row(n) = toStratoSEA(record);
    else if (slot == u"Parete 2 normale SEA")
        s.StratiSEA2.row(n) = toStratoSEA(record);
    else if (slot == u"Parete 1 smorzante SEA")
        s.StratiSmorzantiSEA1.row(n) = toStratoSEA(record);
    else if (slot == u"Parete 2 smorzante SEA")
        s.StratiSmorzantiSEA2.row(n) = toStratoSEA(record);
    else if (slot == u"Intercapedine massa SEA")
        s.StratiMassaIntercSEA.row(n) = toStratoSEA(record);
    else if (slot == u"Intercapedine smorzante SEA")
        s.StratiSmorzantiIntercSEA.row(n) = toStratoSEA(record);
    else if (slot == u"Intercapedine fibra SEA")
        s.StratiFibraIntercSEA.row(n) = toStratoFibrosoSEA(record);
    else if (slot == u"Mat. resiliente")
        s.StratiResilienti.row(n) = toStratoResiliente(record);
    else if (slot == u"Intercapedine")
        s.StratiIntercapedine.row(n) = toStratoFibroso(record, s.StratiIntercapedine.row(n));
    // The box's own change handling stores the thickness and recomputes the totals.
    if (slot == u"Intercapedine") {
        // The cavity takes the thickness from the record and ignores the spessore argument. If the
        // record has none, the box is left as it is.
        if (const auto v = numberField(record, col::Spessore))
            row->spessore->setText(formatGeneral(*v));
    } else {
        row->spessore->setText(spessore);
    }
    return true;
}

// An empty vecchio means no row or node to replace, and a missing nuovo means the material was
// deleted. Renaming "A" to "B" refills the family's lists, turns rows showing "A" into "B" and
// swaps the node in the tree.
void Form1::materialiCambiati(Famiglia fam, const QString& vecchio, const std::optional<QString>& nuovo) {
    const MessageTable& m = st.Messaggi;
    // The edit changed the file: the catalogue reads the family again.
    const auto t = st.catalogoMateriali.rileggi(fam);
    // After a failed read the lists keep their old entries, but the rows and the tree below are
    // still brought up to date.
    if (!t)
        showCritical(materiali::testoErroreDatabase(m, t.error()));
    if (t) {
        std::vector<rules::MaterialKeyword> voci;
        QStringList parole;
        const QString maiElencata = fam == Famiglia::Strutturale ? m(riga::kGenerale)
                                    : fam == Famiglia::Fibrosa   ? QStringLiteral("non specificato")
                                                                 : QString();
        for (const auto& rec : (*t)->rows) {
            const auto kw = textField(rec, col::ParolaChiave);
            if (kw && keywordJoins(parole, kw, maiElencata))
                parole << *kw;
            const auto name = textField(rec, col::Materiale);
            // A record without a name is not offered as a material, though its keyword may already
            // have joined the list above.
            if (name && !name->isEmpty())
                voci.push_back({*name, kw});
        }
        // Keyword lists first: the row filters read their texts.
        switch (fam) {
        case Famiglia::Strutturale:
            for (const int g : {documento::kParete1, documento::kParete2})
                riempiParole(pannelloStrati(g).listaParole(), m(riga::kTutti), parole, true);
            break;
        case Famiglia::Fibrosa:
            riempiParole(intercapedine_->listaParole(), m(riga::kTutti), parole, true);
            break;
        case Famiglia::Resiliente:
            riempiParole(pannelloStrati(documento::kResilienti).listaParole(), m(riga::kTutti), parole,
                         false);
            break;
        }
        for (const Elenco& e : elenchi(*this, fam)) {
            QStringList nomi;
            if (e.filtro) {
                const bool generale = fam == Famiglia::Strutturale;
                // A filter with no text chosen yet lists every material, as the start-up does.
                const QString scelta = e.filtro->text().isEmpty() ? m(riga::kTutti) : e.filtro->text();
                // The filter gives two lists, and a name may stand in both, so they are joined and
                // repeated names dropped. Only the structural family passes a general keyword.
                const auto l = rules::keywordFilter(voci, scelta, m(riga::kTutti),
                                                    generale ? m(riga::kGenerale) : QString(), generale);
                nomi = l.keywordPass + l.generalPass;
                nomi.removeDuplicates();
            } else {
                for (const auto& v : voci)
                    nomi << v.name;
            }
            for (int r = 0; r < e.righe; ++r) {
                const auto row = rigaDelSlot(*this, e.slot, r);
                if (!row)
                    continue;
                // Only the entries are replaced. The row's text has to survive, since the loop
                // further down finds the rows to rename by comparing it with vecchio.
                row->combo->clearKeepingText();
                for (const QString& n : nomi)
                    row->combo->addSorted(n);
            }
        }
    }
    // Rows that showed the old name: the new name, or nothing after a delete
    // (a resilient row keeps its text); the layer keeps its properties.
    if (!vecchio.isEmpty() && vecchio != nuovo.value_or(QString()))
        for (const Elenco& e : elenchi(*this, fam))
            for (int r = 0; r < e.righe; ++r) {
                const auto row = rigaDelSlot(*this, e.slot, r);
                if (!row || row->combo->text() != vecchio)
                    continue;
                if (nuovo) {
                    const QString& nome = *nuovo;
                    row->combo->setText(nome);
                    row->combo->setToolTip(nome);
                    // The stored name follows only if it is still the old one; a layer holding
                    // another name is left alone.
                    if (QString* n = nomeNelloStrato(*this, e.slot, r); n && *n == vecchio)
                        *n = nome;
                } else if (fam != Famiglia::Resiliente) {
                    row->combo->setText(QString());
                    row->combo->setToolTip(QString());
                }
            }
    if (FormSceltaMateriali* albero = formSceltaMateriali()) {
        // The old node goes before the new one is added, because both keys are the family prefix
        // plus the name. An edit that keeps the name gives the same key twice, and adding first
        // would have the new node clash with the old.
        if (!vecchio.isEmpty())
            albero->removeNode(materiali::prefissoNodo(fam) + vecchio);
        if (nuovo)
            albero->addChild(materiali::radiceAlbero(fam), materiali::prefissoNodo(fam) + *nuovo, *nuovo);
    }
}

} // namespace vorn::window
