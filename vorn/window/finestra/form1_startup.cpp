// Form1: start-up, loader and the start-up load of the material database.

#include "righe/vorn.h"
#include "vorn/rules/program_version.h"
#include "vorn/window/finestra/form1.h"

#include "common/modulesstabcolor.h"
#include "common/moduletoolbarcolor.h"
#include "vorn/rules/keyword_lists.h"
#include "vorn/rules/window_texts.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"

#include "platform/ui/prima_pittura.h"

#include <QApplication>
#include <QDir>

#include <optional>
#include <utility>
#include <vector>

namespace vorn::window {

using namespace services;

namespace {
QString fileName(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QStringList nomi(const materiali::ModelloFamiglia& mf) {
    QStringList l;
    for (const auto& v : mf.voci)
        l << v.name;
    return l;
}

// A keyword list: "tutti" first, then each record's keyword that joins the list. The leaves' lists
// are sorted; the resilient layers' keep the order of first appearance.
void riempiParole(ui::LegacyCombo* c, const std::vector<std::optional<QString>>& parole, const QString& tutti,
                  const QString& generale, bool ordinata) {
    auto aggiungi = [c, ordinata](const QString& t) {
        if (ordinata)
            c->addSorted(t);
        else
            c->addKeepingText(t);
    };
    aggiungi(tutti);
    c->setText(tutti);
    for (const auto& kw : parole) {
        // The list is read again at every turn because keywordJoins judges a word against the
        // entries present now, those added by earlier turns included. A record without a keyword
        // adds nothing.
        QStringList list;
        for (int k = 0; k < c->count(); ++k)
            list << c->itemText(k);
        if (kw && keywordJoins(list, kw, generale))
            aggiungi(*kw);
    }
}
} // namespace

// Start-up with the loader window: preparaCatalogo readies texts and controls, then CaricaDatabase
// runs inside the modal loader, from its activation. Form_LoadDopoLaPittura is the way in without
// a loader. If the preparation fails, it has already shown the reason and nothing is loaded.
void Form1::Form_Load() {
    if (!preparaCatalogo())
        return;
    FormLoaderIniziale loader(this);
    // loader_ points to an object on this stack frame, so it is valid only while runLoader runs
    // and must be reset right after. A later load then finds null and skips the progress display.
    loader_ = &loader;
    loader.onActivate = [this, &loader] {
        loader.mostraTesti(texts::loaderVersion(st.Messaggi, kVersionMajor, kVersionMinor, kVersionRevision),
                           st.Messaggi(riga::kCalcoloPrevisionaleElementiEdifici),
                           st.Messaggi(riga::kInizializzazioneDatabaseAttenderePrego), TestoAvviso());
        // Lets the loader paint its texts before the load occupies the thread.
        QApplication::processEvents();
        CaricaDatabase();
    };
    services_->runLoader(loader);
    loader_ = nullptr;
}

// The same two steps without a loader: the load waits for the window's first painting, so the user
// sees the window before the long read. loader_ is not set here, so the progress calls do nothing.
void Form1::Form_LoadDopoLaPittura() {
    if (preparaCatalogo())
        ui::dopoLaPrimaPittura(this, [this] { CaricaDatabase(); });
}

std::expected<dao::MessageTable, dao::MessageError> Form1::leggiMessaggi(const QString& percorso,
                                                                         const QString& lingua) {
    return dao::loadMessages(percorso, QStringLiteral("VORN"), lingua, kMinimumMessageRows);
}

bool Form1::preparaCatalogo() {
    // Band tables, drawing layout and air-tightness classes are constants of
    // Form1State, in place before anything below can fail.
    const QString messages = PercorsoMessaggi();
    // The texts come first because what follows, error messages included, is worded from them.
    // Until they are loaded, only the fixed kMissingMessagesText or the reader's own error text
    // can be shown.
    if (!EsisteFile(messages)) {
        showCritical(QString::fromLatin1(dao::kMissingMessagesText));
        return false;
    }
    auto loaded = messaggiInAnticipo_.prendi(messages, LeggiLingua());
    if (!loaded) {
        // A message database that cannot be read stops the start-up like a missing one.
        showCritical(loaded.error().kind == dao::MessageError::Kind::MissingFile
                         ? QString::fromLatin1(dao::kMissingMessagesText)
                         : loaded.error().text);
        return false;
    }
    st.Messaggi = std::move(*loaded);
    st.messageTableLoaded = true;
    InitMess();

    // Toolbar background from the picture of PictureToolbar, tab colours 236, 236, 236.
    ModuleToolbarColor::SetToolbarColor(findChild<QToolBar*>(QStringLiteral("Toolbar1")),
                                        ModuleToolbarColor::PennelloDaImmagine(PictureToolbar), 1);
    auto stile = [](QTabWidget* tab) {
        ModuleSSTabColor::SetTabStyle(tab, 0);
        // 15527148 is 0xECECEC, that is 236 in each of the three bytes.
        ModuleSSTabColor::SetTabSolidColor(tab, 15527148);
        ModuleSSTabColor::HookTab(tab);
    };
    stile(SSTab1);
    pannelloComponenti_->stileSchede(stile);

    // Eight consecutive message rows starting at kProgetto become entries 0 to 7 of the first row
    // of InfoProgetto.
    for (int j = 0; j < 8; ++j)
        st.InfoProgetto[0][static_cast<std::size_t>(j)] = st.Messaggi(riga::kProgetto + j);
    pannelloComponenti_->impostaTenutaTutte(0);

    // From here on, a failure stops the start-up with the window usable but empty.
    const QString materials = PercorsoMateriali();
    // A pick after a failed start reads the file then, and reports why it cannot.
    st.catalogoMateriali.impostaLettore(materiali::lettoreDatabase(materials));
    if (!EsisteFile(materials)) {
        st.DatiModificati = true;
        showCritical(st.Messaggi(riga::kDatabaseMaterialiNonTrovato) + u'\n' + fileName(materials));
        return false;
    }
    // Marks that the roots may be added. A picker already made gets them now; one made later gets
    // them from formSceltaMateriali, which reads this flag.
    radiciMateriali_ = true;
    if (sceltaMateriali_)
        radiciSceltaMateriali();
    return true;
}

FormSceltaMateriali* Form1::formSceltaMateriali() const {
    // The picker is built at the first request, even from this const method. Later calls return
    // the same object, which the window owns.
    if (!sceltaMateriali_) {
        sceltaMateriali_ = std::make_unique<FormSceltaMateriali>(nullptr);
        auto* form = const_cast<Form1*>(this);
        sceltaMateriali_->catalogo = [form](materiali::Famiglia f) {
            return materiali::tabellaCatalogo(*form, f);
        };
        if (radiciMateriali_)
            form->radiciSceltaMateriali();
    }
    return sceltaMateriali_.get();
}

void Form1::radiciSceltaMateriali() {
    FormSceltaMateriali& lista = *sceltaMateriali_;
    lista.Form_Load(st.Messaggi);
    // The first text of each root is its key and stays the same in every language: the load
    // methods pass the same three strings to addChild. Only the second text, the caption, comes
    // from the message table.
    lista.addRoot(QStringLiteral("Materiali strutturali"), st.Messaggi(riga::kMaterialiStrutturali), 8421504);
    lista.addRoot(QStringLiteral("Materiali fibrosi"), st.Messaggi(riga::kMaterialiFibrosi), 238);
    lista.addRoot(QStringLiteral("Materiali resilienti"), st.Messaggi(riga::kMaterialiResilienti), 32768);
}

void Form1::ComboTenutaAria_Click(int) {
    st.DatiModificati = true;
    Nuovo_modifica(1);
}

// Runs in a fixed order: read the three tables, size the progress bar, fill lists and first values
// family by family, then the stored elements, then the closing flags. The structural family comes
// first because the load cannot go on without it.
void Form1::CaricaDatabase() {
    const QString path = PercorsoMateriali();
    // Read: the three tables into the catalogue, the one read of them the pickers use.
    auto& catalogo = st.catalogoMateriali;
    catalogo.impostaLettore(materiali::lettoreDatabase(path));
    // The tables are read before any list is touched, so a failed read leaves the lists as they
    // were and does not reach the line that sets databaseLoaded.
    if (const auto lette = catalogo.leggiTutte(); !lette) {
        st.DatiModificati = true;
        showCritical(st.Messaggi(riga::kImpossibileCaricareDatabaseMateriali) + u'\n' + lette.error());
        return;
    }
    using materiali::Famiglia;
    // Both dereferences are made without a test, which holds only because leggiTutte has just
    // succeeded.
    const DbTable& A1 = **catalogo.tabella(Famiglia::Strutturale);
    const DbTable& A2 = **catalogo.tabella(Famiglia::Fibrosa);
    const DbTable& A3 = **catalogo.tabella(Famiglia::Resiliente);
    // Model: the names and keywords the lists show.
    const materiali::ModelloFamiglia strutturali = materiali::modelloFamiglia(A1);
    if (loader_) {
        // Each record counts for two steps: one when the names go into the lists, one when its
        // keyword is read. 40, 10 and 5 records give a bar of 110. With no records at all the
        // length is still 1.
        const auto righe = A1.rows.size() + A2.rows.size() + A3.rows.size();
        loader_->avviaBarra(std::max(1, 2 * static_cast<int>(righe)));
    }
    // An empty structural table has been reported inside and ends the load: the other families,
    // the stored elements and finishDatabaseLoad are skipped.
    if (!loadStructuralMaterials(A1, strutturali, path))
        return;
    loadFibrousMaterials(A2, materiali::modelloFamiglia(A2));
    loadResilientMaterials(A3, materiali::modelloFamiglia(A3));
    loadStoredElements();
    finishDatabaseLoad();
    // Comes after finishDatabaseLoad because it is only a warning: the load counts as done even
    // with such records.
    if (strutturali.senzaParolaChiave > 0 || strutturali.senzaNome > 0)
        showCritical(st.Messaggi(riga::kDatabaseMaterialiMaterialiStrutturali)
                         .arg(fileName(path))
                         .arg(strutturali.senzaParolaChiave)
                         .arg(strutturali.senzaNome));
}

void Form1::showLoaderProgress(const QString& text) {
    // loader_ is null when the load was started without the loader window; progress is then
    // skipped, here and in stepLoader.
    if (!loader_)
        return;
    loader_->mostraAvanzamento(text);
}

void Form1::stepLoader(int steps) {
    if (!loader_)
        return;
    for (int k = 0; k < steps; ++k)
        loader_->step();
}

bool Form1::loadStructuralMaterials(const DbTable& A1, const materiali::ModelloFamiglia& modello,
                                    const QString& path) {
    using FilaSEA = PannelloSEA::Fila;
    using FilaIntercSEA = PannelloIntercapedineSEA::Fila;
    const MessageTable& m = st.Messaggi;
    const int NS = static_cast<int>(A1.rows.size());
    showLoaderProgress(texts::loaderProgress(m, NS, riga::kMaterialiStrutturali));
    if (NS == 0) {
        st.DatiModificati = true;
        showCritical(m(riga::kTabellaModuloA1Database) + u'\n' + fileName(path));
        return false;
    }
    // Fill: each list in one go.
    const QStringList nomiStrutturali = nomi(modello);
    // The page's controls may not exist yet, so the filling is handed over as an action. It holds
    // its own copy of the names, since it may run after this method has returned.
    for (const int g : {documento::kParete1, documento::kParete2})
        pannelloStrati(g).quandoCostruito([nomiStrutturali](PannelloStrati& p) {
            for (int i = 0; i < PannelloStrati::kRighe; ++i)
                p.listaMateriali(i)->addSorted(nomiStrutturali);
        });
    // The SEA pages' structural lists, filled when their controls are made.
    for (const int foglia : {1, 2})
        pannelloSEA(foglia).quandoCostruito([nomiStrutturali](PannelloSEA& p) {
            for (int i = 0; i < PannelloSEA::kSmorzanti; ++i)
                p.listaMateriali(FilaSEA::Smorzante, i)->addSorted(nomiStrutturali);
            for (int i = 0; i < PannelloSEA::kStrati; ++i)
                p.listaMateriali(FilaSEA::Strato, i)->addSorted(nomiStrutturali);
        });
    pannelloIntercapedineSEA().quandoCostruito([nomiStrutturali](PannelloIntercapedineSEA& c) {
        for (int i = 0; i < PannelloIntercapedineSEA::kMasse; ++i)
            for (const FilaIntercSEA fila : {FilaIntercSEA::Massa, FilaIntercSEA::Smorzante})
                c.listaMateriali(fila, i)->addSorted(nomiStrutturali);
    });
    // The prefix keeps the keys of the families apart: a name found in both the structural and the
    // fibrous table gives one key with MS and one with MF.
    for (const QString& name : nomiStrutturali)
        formSceltaMateriali()->addChild(QStringLiteral("Materiali strutturali"), QStringLiteral("MS") + name,
                                        name);
    stepLoader(NS);
    // The first record of the table, not the first name of the sorted lists, is the initial
    // material of the rows. A record without a name gives an empty text.
    const QString firstName = textField(A1.rows.front(), col::Materiale).value_or(QString());
    for (int i = 0; i < 10; ++i) {
        for (const int g : {documento::kParete1, documento::kParete2}) {
            pannelloStrati(g).scriviMateriale(i, firstName);
            pannelloStrati(g).suggerimentoMateriale(i, firstName);
        }
        // Each kind of SEA row has its own count; the test against n keeps an index running from 0
        // to 9 within it.
        for (const int foglia : {1, 2})
            for (const auto& [fila, n] : {std::pair{FilaSEA::Smorzante, PannelloSEA::kSmorzanti},
                                          std::pair{FilaSEA::Strato, PannelloSEA::kStrati}})
                if (i < n) {
                    pannelloSEA(foglia).scriviMateriale(fila, i, firstName);
                    pannelloSEA(foglia).suggerimentoMateriale(fila, i, firstName);
                }
        if (i < PannelloIntercapedineSEA::kMasse)
            for (const FilaIntercSEA fila : {FilaIntercSEA::Massa, FilaIntercSEA::Smorzante}) {
                pannelloIntercapedineSEA().scriviMateriale(fila, i, firstName);
                pannelloIntercapedineSEA().suggerimentoMateriale(fila, i, firstName);
            }
    }
    fillStructuralKeywords(A1);
    // Looks up the material written into the rows by the loop above, so it cannot be moved before
    // that loop.
    fillStructuralThicknesses(A1);
    return true;
}

void Form1::fillStructuralKeywords(const DbTable& A1) {
    const MessageTable& m = st.Messaggi;
    std::vector<std::optional<QString>> parole;
    for (const auto& rec : A1.rows) {
        stepLoader(1);
        parole.push_back(textField(rec, col::ParolaChiave));
    }
    // The keyword list Combo7 of each leaf, filled when its page is made.
    auto riempi = [parole, tutti = m(riga::kTutti), generale = m(riga::kGenerale)](PannelloStrati& p) {
        riempiParole(p.listaParole(), parole, tutti, generale, true);
    };
    for (const int g : {documento::kParete1, documento::kParete2})
        pannelloStrati(g).quandoCostruito(riempi);
}

void Form1::fillStructuralThicknesses(const DbTable& A1) {
    using FilaSEA = PannelloSEA::Fila;
    using FilaIntercSEA = PannelloIntercapedineSEA::Fila;
    for (int i = 0; i < 10; ++i) {
        // Row i of leaf 1 speaks for row i of leaf 2 and of the SEA pages, since
        // loadStructuralMaterials gave them the same material. If the material is not found, the
        // row is skipped.
        const DbRecord* rec = A1.seek(col::Materiale, pannelloStrati(documento::kParete1).materiale(i));
        if (!rec)
            continue;
        const auto s = numberField(*rec, col::Spessore);
        // A record without a thickness empties the boxes instead of writing 0.
        const QString sText = s ? formatGeneral(*s) : QString();
        for (const int g : {documento::kParete1, documento::kParete2})
            pannelloStrati(g).scriviSpessore(i, s ? documento::Numero(*s) : std::nullopt);
        // Written as into the boxes, in their order: each runs its handler.
        for (const auto& [fila, n] : {std::pair{FilaSEA::Smorzante, PannelloSEA::kSmorzanti},
                                      std::pair{FilaSEA::Strato, PannelloSEA::kStrati}})
            if (i < n)
                for (const int foglia : {1, 2})
                    pannelloSEA(foglia).scriviSpessore(fila, i, sText);
        if (i < PannelloIntercapedineSEA::kMasse)
            for (const FilaIntercSEA fila : {FilaIntercSEA::Massa, FilaIntercSEA::Smorzante})
                pannelloIntercapedineSEA().scriviSpessore(fila, i, sText);
        // Comes last: it reads the thickness back from leaf 1, which must already hold the new
        // value, and writes whole rows over what the box handlers stored.
        fillSeaRowsFromStructural(*rec, i);
    }
}

void Form1::loadFibrousMaterials(const DbTable& A2, const materiali::ModelloFamiglia& modello) {
    const MessageTable& m = st.Messaggi;
    const int NF = static_cast<int>(A2.rows.size());
    showLoaderProgress(texts::loaderProgress(m, NF, riga::kMaterialiFibrosi));
    const QStringList nomiFibrosi = nomi(modello);
    // The cavity's material lists and keyword list Combo19, filled when its page is made.
    intercapedine_->quandoCostruito([nomiFibrosi](PannelloIntercapedine& p) {
        for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
            p.listaMateriali(i)->addSorted(nomiFibrosi);
    });
    pannelloIntercapedineSEA().quandoCostruito([nomiFibrosi](PannelloIntercapedineSEA& c) {
        for (int i = 0; i < PannelloIntercapedineSEA::kFibre; ++i)
            c.listaMateriali(PannelloIntercapedineSEA::Fila::Fibra, i)->addSorted(nomiFibrosi);
    });
    for (const QString& name : nomiFibrosi)
        formSceltaMateriali()->addChild(QStringLiteral("Materiali fibrosi"), QStringLiteral("MF") + name,
                                        name);
    stepLoader(NF);
    std::vector<std::optional<QString>> parole;
    for (const auto& rec : A2.rows) {
        stepLoader(1);
        parole.push_back(textField(rec, col::ParolaChiave));
    }
    // Its text stays as the page shows it.
    intercapedine_->quandoCostruito([parole, tutti = m(riga::kTutti)](PannelloIntercapedine& p) {
        // Not done with riempiParole, because that one also writes "tutti" as the shown text. The
        // word passed to keywordJoins is a fixed one here too, not taken from the message table.
        ui::LegacyCombo* c = p.listaParole();
        c->addSorted(tutti);
        for (const auto& kw : parole) {
            QStringList list;
            for (int k = 0; k < c->count(); ++k)
                list << c->itemText(k);
            if (kw && keywordJoins(list, kw, QStringLiteral("non specificato")))
                c->addSorted(*kw);
        }
    });
    // Unlike the structural table, an empty one is no error here: the lists get no names, the
    // first values are skipped and the load goes on.
    if (NF > 0) {
        const DbRecord& first = A2.rows.front();
        const QString name = textField(first, col::Materiale).value_or(QString());
        const auto s = numberField(first, col::Spessore);
        const QString sText = s ? formatGeneral(*s) : QString();
        for (int i = 0; i < 7; ++i) {
            intercapedine_->scriviMateriale(i, name);
            intercapedine_->suggerimentoMateriale(i, name);
            intercapedine_->scriviSpessore(i, sText);
            if (i < PannelloIntercapedineSEA::kFibre) {
                using F = PannelloIntercapedineSEA::Fila;
                PannelloIntercapedineSEA& c = pannelloIntercapedineSEA();
                c.scriviMateriale(F::Fibra, i, name);
                c.suggerimentoMateriale(F::Fibra, i, name);
                c.scriviSpessore(F::Fibra, i, sText);
            }
        }
        // The rows are written after the boxes, so they end up with the complete first record,
        // whatever the writing of the boxes stored on the way.
        for (int i = 1; i <= 7; ++i)
            st.sets.StratiIntercapedine.row(i) = toStratoFibroso(first);
        for (int i = 1; i <= 3; ++i)
            st.sets.StratiFibraIntercSEA.row(i) = toStratoFibrosoSEA(first);
    }
    intercapedine_->abilitaSpessoreRiempimento();
}

// Keywords first, in the order of their first appearance.
void Form1::loadResilientMaterials(const DbTable& A3, const materiali::ModelloFamiglia& modello) {
    const MessageTable& m = st.Messaggi;
    const int NR = static_cast<int>(A3.rows.size());
    showLoaderProgress(texts::loaderProgress(m, NR, riga::kMaterialiResilienti));
    std::vector<std::optional<QString>> parole;
    for (const auto& rec : A3.rows) {
        stepLoader(1);
        parole.push_back(textField(rec, col::ParolaChiave));
    }
    const QStringList nomiResilienti = nomi(modello);
    PannelloStrati& resilienti = pannelloStrati(documento::kResilienti);
    // The keyword list Combo8 and the material lists, filled when the page is made.
    resilienti.quandoCostruito([parole, nomiResilienti, tutti = m(riga::kTutti)](PannelloStrati& p) {
        riempiParole(p.listaParole(), parole, tutti, QString(), false);
        for (int i = 0; i < PannelloStrati::kRighe; ++i)
            p.listaMateriali(i)->addSorted(nomiResilienti);
    });
    for (const QString& name : nomiResilienti)
        formSceltaMateriali()->addChild(QStringLiteral("Materiali resilienti"), QStringLiteral("MR") + name,
                                        name);
    stepLoader(NR);
    if (NR > 0) {
        const DbRecord& first = A3.rows.front();
        const QString name = textField(first, col::Materiale).value_or(QString());
        const auto s = numberField(first, col::Spessore);
        for (int i = 0; i < 10; ++i) {
            resilienti.scriviMateriale(i, name);
            resilienti.suggerimentoMateriale(i, name);
            resilienti.scriviSpessore(i, s ? formatGeneral(*s) : QString());
            st.sets.StratiResilienti.row(i + 1) = toStratoResiliente(first);
        }
    }
}

// Stored elements, for the base element and the components.
void Form1::loadStoredElements() {
    // An unreadable table is reported but does not stop the start-up: CaricaDatabase goes on and
    // finishes the load without stored elements.
    const DbResult stored = readTable(PercorsoTeorico(), QStringLiteral("Potere_fonoisolante"));
    if (!stored) {
        showCritical(stored.error());
        return;
    }
    for (const auto& rec : stored->rows) {
        // Elements are offered by name, so a record without one is passed over.
        const auto name = textField(rec, col::Nome);
        if (!name)
            continue;
        pannelloComponenti_->aggiungiElemento(*name);
    }
}

void Form1::finishDatabaseLoad() {
    st.BandeSEA = bandeSEA();
    st.BandeSEAEstese = bandeSEAEstese();
    st.STRING_NomePareteLab.clear();
    st.STRING_NomePareteOpera.clear();
    // Set at the end because handlers run by the filling can change these flags:
    // profonditaCambiata, for one, clears ProgettoSalvato.
    st.ProgettoSalvato = true;
    st.DatiModificati = true;
    st.databaseLoaded = true;
    // What the load put in the lining's board, for a lining opened before anything is chosen.
    lastraCaricata_ = intercapedini().pareteSEA(2).strati[0].materiale;
    SSTab1->raise();
}

void Form1::fillSeaRowsFromStructural(const DbRecord& r, int i) {
    // The thickness in the box wins; an empty box falls back to the record's own.
    auto spessore = [](const documento::Numero& box, double fallback) { return box.value_or(fallback); };
    auto& s = st.sets;
    // The first row starts both leaves and the first SEA layer of each. That layer has two damping
    // rows, 1 and 2, as in stratiSEAMostrati with k = 0, so both are filled, with the same
    // thickness as the leaf.
    if (i == 0) {
        StratoMateriale leaf = toStratoMateriale(r);
        leaf.Spessore = spessore(pannelloStrati(documento::kParete1).spessore(0), leaf.Spessore);
        s.StratiParete1.row(1) = leaf;
        s.StratiParete2.row(1) = leaf;
        StratoSEA sea = toStratoSEA(r);
        sea.Spessore = leaf.Spessore;
        s.StratiSEA1.row(1) = sea;
        s.StratiSmorzantiSEA1.row(1) = sea;
        s.StratiSmorzantiSEA1.row(2) = sea;
        s.StratiSEA2.row(1) = sea;
        s.StratiSmorzantiSEA2.row(1) = sea;
        s.StratiSmorzantiSEA2.row(2) = sea;
    }
    // The cavity has a second mass row and a second damping row: i = 1 fills row 2 of each and
    // nothing else. From i = 2 on this method changes nothing.
    if (i == 0 || i == 1) {
        StratoSEA sea = toStratoSEA(r);
        sea.Spessore = spessore(pannelloStrati(documento::kParete1).spessore(i), sea.Spessore);
        s.StratiMassaIntercSEA.row(i + 1) = sea;
        s.StratiSmorzantiIntercSEA.row(i + 1) = sea;
    }
}

} // namespace vorn::window
