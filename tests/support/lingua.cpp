/*
 * Collects the texts of a widget tree as "<object name>: <text>" entries and checks such entries
 * against the suite's message tables. The collectors append to one list passed by reference, and
 * both checks cut the name off again and strip file paths before they split a text into words.
 * They share one vocabulary, read from disk at the first check and kept for the life of the
 * process, so SUITE_SOURCE_DIR must be set before then.
 */
#include "lingua.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace testsupport {

namespace {

// Names and words that read the same in both languages and so never tell one from the other.
const QStringList kComuni{QStringLiteral("zumaropro"), QStringLiteral("copyright"), QStringLiteral("excel"),
                          QStringLiteral("word"),      QStringLiteral("database"),  QStringLiteral("overall"),
                          QStringLiteral("max"),       QStringLiteral("min"),       QStringLiteral("ok")};

// Lower-cases and splits at whatever is not a letter, then drops words under three letters: "Rw
// dell'aria: 52 dB" gives "dell" and "aria".
QStringList parole(const QString& testo) {
    static const QRegularExpression separatori(QStringLiteral("[^\\p{L}]+"));
    QStringList r;
    for (const QString& p : testo.toLower().split(separatori, Qt::SkipEmptyParts))
        if (p.size() >= 3)
            r << p;
    return r;
}

// The two word sets share no word: one found in both columns, or in kComuni, is left out of both,
// so a hit in either set settles the language.
struct Vocabolario {
    QSet<QString> italiano, inglese;
    QStringList righeItaliano, righeInglese; // the rows' pieces between their "%n", longest first
};

// Cuts a table row at its placeholders: "Errore nel file %1: riga %2." gives "Errore nel file" and
// ": riga", while the lone dot is too short to keep. A "\n" spelled out in the table becomes a
// real line break first, as the window shows it.
void pezzi(QStringList& r, const QString& riga) {
    static const QRegularExpression segnaposto(QStringLiteral("%\\d"));
    for (const QString& p :
         QString(riga).replace(QStringLiteral("\\n"), QStringLiteral("\n")).split(segnaposto)) {
        // A caption shows a row trimmed, or without its closing dots or colon.
        QString t = p.trimmed();
        if (t.size() < 3)
            continue;
        // Both forms are kept, "Attenzione:" and "Attenzione". The length is tested again after
        // the chop because "No:" shrinks to two letters. A piece with nothing to chop goes in
        // twice; vocabolario removes the duplicates.
        r << t;
        while (!t.isEmpty() && (t.endsWith(u'.') || t.endsWith(u':') || t.endsWith(QChar(0x2026))))
            t.chop(1);
        if (t.size() >= 3)
            r << t;
    }
}

// The text without the lines that are paths: a folder or a file name is the user's, not a text
// of the window.
QString senzaPercorsi(const QString& testo) {
    static const QRegularExpression percorso(QStringLiteral("^\\s*(/|[A-Za-z]:\\\\).*$"),
                                             QRegularExpression::MultilineOption);
    // A path within a sentence ends at the next blank.
    static const QRegularExpression inRiga(QStringLiteral("(^|(?<=\\s))(/|[A-Za-z]:\\\\)\\S+"));
    // Whole lines go first: a path alone on its line may hold blanks, and inRiga would stop at the
    // first one and leave the rest behind as words. A slash inside a word, as in "kg/m", is kept,
    // since inRiga wants a blank or the start of the text before it.
    return QString(testo).remove(percorso).remove(inRiga);
}

const Vocabolario& vocabolario() {
    static const Vocabolario v = [] {
        Vocabolario w;
        QSet<QString> it, en;
        QDirIterator file(qEnvironmentVariable("SUITE_SOURCE_DIR") + QStringLiteral("/data/messages"),
                          {QStringLiteral("*.tsv")}, QDir::Files, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            QFile f(file.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // The first line that is not a "#" comment holds the column titles, which are no texts
            // of the program; the flag starts afresh for each file.
            bool intestazione = true;
            for (const QString& riga : QString::fromUtf8(f.readAll()).split(u'\n')) {
                if (riga.startsWith(u'#'))
                    continue;
                if (intestazione) {
                    intestazione = false;
                    continue;
                }
                // Italian is the first column, English the second. A row without an English text
                // adds nothing, not even its Italian words.
                const QStringList campi = riga.split(u'\t');
                if (campi.size() < 2 || campi[1].isEmpty() || campi[1] == u"\\N")
                    continue;
                for (const QString& p : parole(campi[0]))
                    it.insert(p);
                for (const QString& p : parole(campi[1]))
                    en.insert(p);
                pezzi(w.righeItaliano, campi[0]);
                pezzi(w.righeInglese, campi[1].trimmed());
            }
        }
        // Runs after the last file is read: a word that one table has only in Italian may stand in
        // the English column of another.
        for (const QString& p : it)
            if (!en.contains(p) && !kComuni.contains(p))
                w.italiano.insert(p);
        for (const QString& p : en)
            if (!it.contains(p) && !kComuni.contains(p))
                w.inglese.insert(p);
        // Longest first matters to testiFuoriTabella: were "Salva" taken out before "Salva con
        // nome", the words "con nome" would remain and be reported.
        for (QStringList* righe : {&w.righeItaliano, &w.righeInglese}) {
            righe->removeDuplicates();
            std::stable_sort(righe->begin(), righe->end(),
                             [](const QString& a, const QString& b) { return a.size() > b.size(); });
        }
        return w;
    }();
    return v;
}

// Blank texts add nothing, and an object without a name goes by its class name. The checks cut an
// entry at its first ": ", so an object name must not contain one.
void aggiungi(QStringList& r, const QObject* o, const QString& testo) {
    if (!testo.trimmed().isEmpty())
        r << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                        : o->objectName()) +
                 QStringLiteral(": ") + testo;
}

// Follows submenus by recursion; a hidden action takes its whole submenu out with it. The "&"
// marks a shortcut letter and would split a word in two.
void azioni(QStringList& r, const QList<QAction*>& lista) {
    for (const QAction* a : lista) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        aggiungi(r, a, QString(a->text()).remove(u'&'));
        // Without a tooltip of its own an action returns one made from its text; that copy is
        // turned into an empty string, which aggiungi drops.
        aggiungi(r, a, a->toolTip() == QString(a->text()).remove(u'&') ? QString() : a->toolTip());
        if (a->menu())
            azioni(r, a->menu()->actions());
    }
}

void intestazioni(QStringList& r, const QObject* o, const QAbstractItemModel* m, Qt::Orientation verso) {
    if (!m)
        return;
    const int n = verso == Qt::Horizontal ? m->columnCount() : m->rowCount();
    for (int i = 0; i < n; ++i)
        aggiungi(r, o, m->headerData(i, verso).toString());
}

} // namespace

// Takes `w` itself even when it is hidden, then each descendant that nascosto lets through. A null
// `w` gives an empty list.
QStringList testiVisibili(const QWidget* w) {
    QStringList r;
    if (!w)
        return r;
    QList<const QWidget*> tutti{w};
    // A control hidden on purpose (never shown, or not in this mode) shows
    // nothing; the pages of a tab or stack that are not in front do.
    const auto nascosto = [w](const QWidget* c) {
        // Climbs from the widget to just below `w`. isHidden tells a widget's own state, not that
        // of an unshown parent, so a window can be read before it is shown. QStackedWidget hides
        // the pages behind the front one, and QTabWidget keeps its pages in such a stack, hence
        // the exception.
        for (const QWidget* a = c; a && a != w; a = a->parentWidget())
            if (a->isHidden() && !qobject_cast<const QStackedWidget*>(a->parentWidget()))
                return true;
        return false;
    };
    for (const QWidget* c : w->findChildren<QWidget*>())
        if (!nascosto(c))
            tutti << c;
    for (const QWidget* c : tutti) {
        if (c->isWindow())
            aggiungi(r, c, c->windowTitle());
        aggiungi(r, c, c->toolTip());
        if (auto* l = qobject_cast<const QLabel*>(c))
            aggiungi(r, c, l->text());
        else if (auto* b = qobject_cast<const QAbstractButton*>(c))
            aggiungi(r, c, QString(b->text()).remove(u'&'));
        else if (auto* g = qobject_cast<const QGroupBox*>(c))
            aggiungi(r, c, g->title());
        else if (auto* t = qobject_cast<const QTabBar*>(c)) {
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i))
                    aggiungi(r, c, t->tabText(i));
        } else if (auto* m = qobject_cast<const QMenuBar*>(c))
            azioni(r, m->actions());
        else if (auto* tw = qobject_cast<const QTreeWidget*>(c)) {
            if (const auto* h = tw->headerItem())
                for (int i = 0; i < h->columnCount(); ++i)
                    aggiungi(r, c, h->text(i));
        } else if (auto* tb = qobject_cast<const QTableWidget*>(c)) {
            // The header views are child widgets too, so a heading can appear again under the
            // header's own name.
            intestazioni(r, c, tb->model(), Qt::Horizontal);
        } else if (auto* hv = qobject_cast<const QHeaderView*>(c)) {
            intestazioni(r, c, hv->model(), hv->orientation());
        }
        // Toolbar buttons carry their tips on their actions.
        if (auto* tbtn = qobject_cast<const QToolButton*>(c); tbtn && tbtn->defaultAction())
            aggiungi(r, c, tbtn->defaultAction()->toolTip());
        // Menu bars went through azioni above, which also enters their menus.
        if (!qobject_cast<const QMenuBar*>(c) && !qobject_cast<const QMenu*>(c))
            for (const QAction* a : c->actions())
                if (!a->isSeparator())
                    aggiungi(r, a, QString(a->text()).remove(u'&'));
    }
    r.removeDuplicates();
    return r;
}

// Reports a text once, with the first offending word in brackets. Entries need the prefix that
// aggiungi writes, and any `lingua` other than "English" counts as Italian.
QStringList testiDellAltraLingua(const QStringList& testi, const QString& lingua) {
    const bool inglese = lingua.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0;
    const QSet<QString>& altra = inglese ? vocabolario().italiano : vocabolario().inglese;
    QStringList r;
    if (altra.isEmpty()) // no message tables found: nothing would be checked
        return {QStringLiteral("no words of the other language under SUITE_SOURCE_DIR/data/messages")};
    for (const QString& t : testi) {
        // The object name before ": " is the code's, not the user's.
        const QString testo = senzaPercorsi(t.mid(t.indexOf(QStringLiteral(": ")) + 2));
        for (const QString& p : parole(testo))
            if (altra.contains(p)) {
                r << t + QStringLiteral("  [") + p + u']';
                break;
            }
    }
    return r;
}

// Takes the known row pieces out of each text and reports the first word left over that the
// vocabulary knows. With the row "File %1 non trovato", the text "File pippo non trovato" leaves
// "pippo", which passes unless a table uses that word in one language only.
QStringList testiFuoriTabella(const QStringList& testi, const QString& lingua) {
    const bool inglese = lingua.compare(QStringLiteral("English"), Qt::CaseInsensitive) == 0;
    const Vocabolario& v = vocabolario();
    const QStringList& righe = inglese ? v.righeInglese : v.righeItaliano;
    QStringList r;
    for (const QString& t : testi) {
        QString resto = senzaPercorsi(t.mid(t.indexOf(QStringLiteral(": ")) + 2));
        resto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A line break takes the place of the piece, so that the words on its two sides do not run
        // together into a new one.
        for (const QString& riga : righe)
            if (resto.size() >= riga.size())
                resto.replace(riga, QStringLiteral("\n"));
        for (const QString& p : parole(resto))
            if (v.italiano.contains(p) || v.inglese.contains(p)) {
                r << t + QStringLiteral("  [") + p + u']';
                break;
            }
    }
    return r;
}

// topLevelWidgets also returns hidden windows, hence the test for visibility.
QStringList finestreDellAltraLingua(const QString& lingua) {
    QStringList testi;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            testi << testiVisibili(w);
    return testiDellAltraLingua(testi, lingua);
}

// Events are processed before the grab so that layout and pending updates are done. The widget
// stays shown, so a top-level one is then among those finestreDellAltraLingua reads.
void fotografaLingua(QWidget* w, const QString& nome) {
    w->show();
    QApplication::processEvents();
    const QString cartella = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
    QDir().mkpath(cartella);
    w->grab().save(QDir(cartella).filePath(nome));
}

} // namespace testsupport
