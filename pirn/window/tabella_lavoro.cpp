/*
 * Reads, clears and updates the working table of the current mode, and works out the headings and
 * column widths of the grid that shows it. TabellaDelModo picks the table for the three database
 * functions, which open the file anew at each call and let errors pass to the caller. The width
 * functions touch no database: one gives design widths in twips, one fits them to a pixel width,
 * and one shifts room between columns so that the minimum widths are met.
 */
#include "pirn/window/tabella_lavoro.h"

#include "platform/ui/twips.h"
#include "righe/pirn.h"

#include "platform/dao/dao.h"

namespace pirn::window {

QString TabellaDelModo(engine::Modo modo) {
    switch (modo) {
    case engine::Modo::Facciata:
        return QStringLiteral("Facciata");
    case engine::Modo::Calpestio:
        return QStringLiteral("Calpestio");
    case engine::Modo::Ambienti:
        break;
    }
    return QStringLiteral("Presentazione");
}

// Field names and row values keep the table's field order, so a column index means the same in
// campi and in every row.
ContenutoTabella LeggiTabellaLavoro(const QString& percorso, engine::Modo modo) {
    ContenutoTabella c;
    const QString tabella = TabellaDelModo(modo);
    const auto db = dao::Database::open(percorso, dao::OpenMode::ReadOnly);
    auto rs = db.openTable(tabella);
    c.campi = rs.fieldNames();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVariantList riga;
        for (const QString& campo : c.campi)
            riga << rs.field(campo);
        c.righe << riga;
    }
    return c;
}

// Blanks the rows without deleting them. The element column is left alone, as ScriviRigaElemento
// needs it to find its row again.
void AzzeraTabellaLavoro(const QString& percorso, engine::Modo modo) {
    const QString tabella = TabellaDelModo(modo);
    QStringList nulli;
    if (modo == engine::Modo::Ambienti)
        nulli = {QStringLiteral("Camera emittente"), QStringLiteral("Strati addizionali emitt"),
                 QStringLiteral("Camera ricevente"), QStringLiteral("Strati addizionali ric")};
    else if (modo == engine::Modo::Facciata)
        nulli = {QStringLiteral("Camera ricevente"), QStringLiteral("Strati addizionali"),
                 QStringLiteral("Rwi")};
    else
        nulli = {QStringLiteral("Camera ricevente"), QStringLiteral("Strati addizionali"),
                 QStringLiteral("m' (kg/m²)"), QStringLiteral("Lni (dB)")};

    const auto db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
    auto rs = db.openTable(tabella);
    const int n = rs.recordCount();
    rs.moveFirst();
    for (int i = 0; i < n && !rs.eof(); ++i) {
        // One update for the whole row: a failure leaves no half-cleared row.
        rs.edit();
        for (const QString& campo : nulli)
            rs.setField(campo, QVariant());
        // The first row has no joint, and in Calpestio neither has the last; other rows start with
        // joint 1. With six rows, Calpestio leaves rows 0 and 5 null, the other modes only row 0.
        const bool senzaGiunto = i == 0 || (modo == engine::Modo::Calpestio && i == n - 1);
        rs.setField(QStringLiteral("Giunto"), senzaGiunto ? QVariant() : QVariant(1));
        rs.update();
        rs.moveNext();
    }
}

// Returns false and writes nothing if the key is not in the table. The fields go in with a single
// update.
bool ScriviRigaElemento(const QString& percorso, engine::Modo modo, const QString& chiave,
                        const std::map<QString, QVariant>& campi) {
    const QString tabella = TabellaDelModo(modo);
    const auto db = dao::Database::open(percorso, dao::OpenMode::ReadWrite);
    auto rs = db.openTable(tabella);
    // seek searches the current index, so the index has to be chosen first.
    rs.setIndex(QStringLiteral("Elemento"));
    if (!rs.seek(chiave))
        return false;
    rs.edit();
    for (const auto& [campo, valore] : campi)
        rs.setField(campo, valore);
    rs.update();
    return true;
}

// Starts from the field names, so a column without a heading of its own keeps its field name.
// metti ignores columns the table does not have.
QStringList IntestazioniGrigliaRisultati(engine::Modo modo, const dao::MessageTable& m,
                                         const QStringList& campi) {
    QStringList h = campi;
    auto metti = [&h](int c, const QString& testo) {
        if (c < h.size())
            h[c] = testo;
    };
    const QString sep = QStringLiteral(" - ");
    if (modo == engine::Modo::Ambienti) {
        metti(0, m(riga::kElemento));
        metti(1, m(riga::kEmittente) + sep + m(riga::kStrutturaBase));
        metti(2, m(riga::kEmittente) + sep + m(riga::kStratiAddizionali));
        metti(3, m(riga::kGiunto));
        metti(4, m(riga::kRicevente) + sep + m(riga::kStrutturaBase));
        metti(5, m(riga::kRicevente) + sep + m(riga::kStratiAddizionali));
    } else {
        metti(0, m(riga::kElemento));
        metti(1, m(riga::kRicevente) + sep + m(riga::kStrutturaBase));
        metti(2, m(riga::kRicevente) + sep + m(riga::kStratiAddizionali2));
        metti(3, m(riga::kGiunto));
    }
    return h;
}

QVector<int> LarghezzeColonne(engine::Modo modo) {
    switch (modo) {
    case engine::Modo::Facciata:
        return {800, 6900, 5395, 700, 700};
    case engine::Modo::Calpestio:
        return {800, 7490, 3800, 800, 1000, 700};
    case engine::Modo::Ambienti:
        break;
    }
    return {800, 3850, 2700, 800, 3750, 2600};
}

QVector<int> LarghezzeColonnePixel(engine::Modo modo, int pixel) {
    QVector<int> l = LarghezzeColonne(modo);
    int somma = 0;
    for (int& v : l) {
        v = ui::twipsToPixels(v);
        somma += v;
    }
    // Shrinks in proportion, never stretches: with a sum of 1000 and 800 pixels available, 100
    // becomes 80. Division rounds down, so the result does not exceed the available width.
    if (somma > pixel && pixel > 0)
        for (int& v : l)
            v = v * pixel / somma;
    return l;
}

// Raises columns below their minimum and takes the pixels from those with room, in proportion to
// that room. Widths 50, 100, 80 with minimums 60, 70, 75 lack 10 and have 35 spare; the quotas are
// 8 and 1, the leftover pixel comes from the second column, and 60, 91, 79 again add up to 230.
QVector<int> ColonneConTesteIntere(QVector<int> larghezze, const QVector<int>& minimi) {
    const qsizetype n = std::min(larghezze.size(), minimi.size());
    int manca = 0;
    int margine = 0;
    QVector<bool> alzata(larghezze.size(), false);
    for (qsizetype c = 0; c < n; ++c) {
        if (larghezze[c] < minimi[c]) {
            manca += minimi[c] - larghezze[c];
            larghezze[c] = minimi[c];
            alzata[c] = true;
        } else {
            margine += larghezze[c] - minimi[c];
        }
    }
    // Without room the raised widths stand and the total grows; this also keeps the division below
    // from dividing by zero.
    if (manca == 0 || margine == 0)
        return larghezze;
    // Never takes more than there is: if the room is too small, the giving columns end at their
    // minimum and the total grows by the rest.
    const int preso = std::min(manca, margine);
    int resto = preso;
    for (qsizetype c = 0; c < n; ++c)
        if (!alzata[c]) {
            const int quota = (larghezze[c] - minimi[c]) * preso / margine;
            larghezze[c] -= quota;
            resto -= quota;
        }
    // What the rounding left goes from the columns with room, one pixel each.
    for (qsizetype c = 0; c < n && resto > 0; ++c)
        if (!alzata[c] && larghezze[c] > minimi[c]) {
            --larghezze[c];
            --resto;
        }
    return larghezze;
}

} // namespace pirn::window
