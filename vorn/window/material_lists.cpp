#include "vorn/window/material_lists.h"

#include "vorn/rules/keyword_lists.h"
#include "vorn/rules/panel_rules.h"
#include "vorn/window/form1.h"
#include "vorn/window/form_scelta_materiali.h"
#include "vorn/window/services.h"

namespace vorn::window::materiali {

using namespace services;

namespace {

template <std::size_t N>
std::optional<RigaSlot> riga(const std::array<ui::LegacyCombo*, N>& combos,
                             const std::array<QLineEdit*, N>& boxes, int r) {
    if (r < 0 || r >= static_cast<int>(N))
        return std::nullopt;
    return RigaSlot{combos[static_cast<std::size_t>(r)], boxes[static_cast<std::size_t>(r)]};
}

// The name field of layer r + 1 of the slot's set, or nullptr.
QString* nomeNelloStrato(Form1& f, const QString& slot, int r) {
    auto& s = f.st.sets;
    auto pick = [r](auto& set) -> QString* {
        if (r < 0 || r >= std::remove_reference_t<decltype(set)>::kRows)
            return nullptr;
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

struct Elenco {
    QString slot;
    int righe = 0;
    ui::LegacyCombo* filtro = nullptr; // keyword filter of the rows, if any
};

std::vector<Elenco> elenchi(Form1& f, Famiglia fam) {
    switch (fam) {
    case Famiglia::Strutturale:
        return {{QStringLiteral("Parete 1"), 10, f.Combo7[0]},
                {QStringLiteral("Parete 2"), 10, f.Combo7[1]},
                {QStringLiteral("Parete 1 normale SEA"), 3, nullptr},
                {QStringLiteral("Parete 2 normale SEA"), 3, nullptr},
                {QStringLiteral("Parete 1 smorzante SEA"), 6, nullptr},
                {QStringLiteral("Parete 2 smorzante SEA"), 6, nullptr},
                {QStringLiteral("Intercapedine massa SEA"), 2, nullptr},
                {QStringLiteral("Intercapedine smorzante SEA"), 2, nullptr}};
    case Famiglia::Fibrosa:
        return {{QStringLiteral("Intercapedine"), 7, f.Combo19},
                {QStringLiteral("Intercapedine fibra SEA"), 3, nullptr}};
    case Famiglia::Resiliente:
        return {{QStringLiteral("Mat. resiliente"), 10, f.Combo8}};
    }
    return {};
}

void riempiParole(ui::LegacyCombo* c, const QString& tutti, const QStringList& parole, bool ordinate) {
    c->clearKeepingText();
    if (ordinate) {
        c->addSorted(tutti);
        for (const QString& p : parole)
            c->addSorted(p);
    } else {
        c->addKeepingText(tutti);
        for (const QString& p : parole)
            c->addKeepingText(p);
    }
}

} // namespace

std::optional<RigaSlot> rigaDelSlot(Form1& f, const QString& slot, int r) {
    if (slot == u"Parete 1")
        return riga(f.parete1.material, f.parete1.thickness, r);
    if (slot == u"Parete 2")
        return riga(f.parete2.material, f.parete2.thickness, r);
    if (slot == u"Mat. resiliente")
        return riga(f.resilienti.material, f.resilienti.thickness, r);
    if (slot == u"Intercapedine")
        return riga(f.intercapedine.Combo9, f.intercapedine.Text26, r);
    if (slot == u"Parete 1 normale SEA")
        return riga(f.pareteSEA1.ComboMatNormaleSEA, f.pareteSEA1.TextSpessoreMatSEA, r);
    if (slot == u"Parete 2 normale SEA")
        return riga(f.pareteSEA2.ComboMatNormaleSEA, f.pareteSEA2.TextSpessoreMatSEA, r);
    if (slot == u"Parete 1 smorzante SEA")
        return riga(f.pareteSEA1.ComboMatSmorzanteSEA, f.pareteSEA1.TextSpessoreMatSmorzanteSEA, r);
    if (slot == u"Parete 2 smorzante SEA")
        return riga(f.pareteSEA2.ComboMatSmorzanteSEA, f.pareteSEA2.TextSpessoreMatSmorzanteSEA, r);
    if (slot == u"Intercapedine massa SEA")
        return riga(f.cavitaSEA.ComboMatMassaIntercSEA, f.cavitaSEA.TextSpessoreMatMassaIntercSEA, r);
    if (slot == u"Intercapedine smorzante SEA")
        return riga(f.cavitaSEA.ComboMatSmorzIntercSEA, f.cavitaSEA.TextSpessoreMatSmorzIntercSEA, r);
    if (slot == u"Intercapedine fibra SEA")
        return riga(f.cavitaSEA.ComboMatFibraIntercSEA, f.cavitaSEA.TextSpessoreMatFibraIntercSEA, r);
    return std::nullopt;
}

bool copiaNelloStrato(Form1& f, const QString& slot, int r, const DbRecord& record, const QString& spessore) {
    const auto row = rigaDelSlot(f, slot, r);
    if (!row)
        return false;
    auto& s = f.st.sets;
    const int n = r + 1;
    const QString nome = textField(record, col::Materiale).value_or(QString());
    auto scriviCombo = [&] {
        row->combo->setText(nome);
        row->combo->setToolTip(nome);
    };
    scriviCombo();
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
        if (const auto v = numberField(record, col::Spessore))
            row->spessore->setText(formatGeneral(*v));
    } else {
        row->spessore->setText(spessore);
    }
    return true;
}

QString testoNonTrovato(const Form1& f, const QString& nome, Famiglia famiglia) {
    return f.st.Messaggi(425).arg(nome, tabella(famiglia));
}

QString testoErroreDatabase(const Form1& f, const QString& errore) {
    return f.st.Messaggi(424) + u'\n' + errore;
}

const DbTable* tabellaCatalogo(Form1& f, Famiglia fam) {
    const auto t = f.st.catalogoMateriali.tabella(fam);
    if (!t) {
        showCritical(testoErroreDatabase(f, t.error()));
        return nullptr;
    }
    return *t;
}

void aggiornaListe(Form1& f, Famiglia fam, const QString& vecchio, const std::optional<QString>& nuovo) {
    const MessageTable& m = f.st.Messaggi;
    // The edit changed the file: the catalogue reads the family again.
    const auto t = f.st.catalogoMateriali.rileggi(fam);
    if (!t)
        showCritical(testoErroreDatabase(f, t.error()));
    if (t) {
        std::vector<rules::MaterialKeyword> voci;
        QStringList parole;
        const QString maiElencata = fam == Famiglia::Strutturale ? m(325)
                                    : fam == Famiglia::Fibrosa   ? QStringLiteral("non specificato")
                                                                 : QString();
        for (const auto& rec : (*t)->rows) {
            const auto kw = textField(rec, col::ParolaChiave);
            if (kw && keywordJoins(parole, kw, maiElencata))
                parole << *kw;
            const auto name = textField(rec, col::Materiale);
            if (name && !name->isEmpty())
                voci.push_back({*name, kw});
        }
        // Keyword lists first: the row filters read their texts.
        switch (fam) {
        case Famiglia::Strutturale:
            for (auto* c : f.Combo7)
                riempiParole(c, m(367), parole, true);
            break;
        case Famiglia::Fibrosa:
            riempiParole(f.Combo19, m(367), parole, true);
            break;
        case Famiglia::Resiliente:
            riempiParole(f.Combo8, m(367), parole, false);
            break;
        }
        for (const Elenco& e : elenchi(f, fam)) {
            QStringList nomi;
            if (e.filtro) {
                const bool generale = fam == Famiglia::Strutturale;
                // A filter with no text chosen yet lists every material, as the start-up does.
                const QString scelta = e.filtro->text().isEmpty() ? m(367) : e.filtro->text();
                const auto l =
                    rules::keywordFilter(voci, scelta, m(367), generale ? m(325) : QString(), generale);
                nomi = l.keywordPass + l.generalPass;
                nomi.removeDuplicates();
            } else {
                for (const auto& v : voci)
                    nomi << v.name;
            }
            for (int r = 0; r < e.righe; ++r) {
                const auto row = rigaDelSlot(f, e.slot, r);
                if (!row)
                    continue;
                row->combo->clearKeepingText();
                for (const QString& n : nomi)
                    row->combo->addSorted(n);
            }
        }
    }
    // Rows that showed the old name: the new name, or nothing after a delete
    // (a resilient row keeps its text); the layer keeps its properties.
    if (!vecchio.isEmpty() && vecchio != nuovo.value_or(QString()))
        for (const Elenco& e : elenchi(f, fam))
            for (int r = 0; r < e.righe; ++r) {
                const auto row = rigaDelSlot(f, e.slot, r);
                if (!row || row->combo->text() != vecchio)
                    continue;
                if (nuovo) {
                    const QString& nome = *nuovo;
                    row->combo->setText(nome);
                    row->combo->setToolTip(nome);
                    if (QString* n = nomeNelloStrato(f, e.slot, r); n && *n == vecchio)
                        *n = nome;
                } else if (fam != Famiglia::Resiliente) {
                    row->combo->setText(QString());
                    row->combo->setToolTip(QString());
                }
            }
    if (FormSceltaMateriali* albero = f.formSceltaMateriali()) {
        if (!vecchio.isEmpty())
            albero->removeNode(prefissoNodo(fam) + vecchio);
        if (nuovo)
            albero->addChild(radiceAlbero(fam), prefissoNodo(fam) + *nuovo, *nuovo);
    }
}

} // namespace vorn::window::materiali
