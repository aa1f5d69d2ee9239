// Dimensioni in each language of the message table: every window, dialog and
// message box speaks only that language, every caption shows whole, the
// numbers a user reads take the locale's separator, and the shipped table
// holds every row the program reads in both languages.
#include "cartelle.h"
#include "dimensioni2_page.h"

#include "dimensioni/core/messaggi.h"
#include "dimensioni/core/parete.h"
#include "dimensioni/window/dimensioni2.h"
#include "dimensioni/window/dimensioni3.h"
#include "dimensioni/window/scostamento.h"

#include "common/traduzioni_qt.h"
#include "platform/dao/dao.h"
#include "platform/dao/messages.h"
#include "platform/ui/messagebox.h"
#include "tests/support/lingua.h"
#include "tests/support/usability.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace dimensioni;

// The captions of `finestra` that do not fit their control as it opens.
QStringList TestiTagliati(const QWidget* finestra) {
    QStringList tagliati;
    const auto nota = [&](const QWidget* w, const QString& testo) {
        tagliati << QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(": ") + testo;
    };
    for (const QWidget* w : finestra->findChildren<QWidget*>()) {
        if (w->window() != finestra || !w->isVisibleTo(finestra))
            continue;
        const QFontMetrics fm(w->font());
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
            const QRect r = l->contentsRect();
            if (l->wordWrap()) {
                // A word wider than the label cannot wrap; the lines must fit its height.
                for (const QString& parola : l->text().split(QRegularExpression(QStringLiteral("\\s+"))))
                    if (fm.horizontalAdvance(parola) > r.width())
                        nota(l, l->text());
                if (l->heightForWidth(r.width()) > r.height())
                    nota(l, l->text());
            } else {
                const QStringList righe = l->text().split(u'\n');
                for (const QString& riga : righe)
                    if (fm.horizontalAdvance(riga) > r.width())
                        nota(l, l->text());
                if (righe.size() * fm.height() > r.height())
                    nota(l, l->text());
            }
        } else if (const auto* t = qobject_cast<const QToolButton*>(w); t && !t->text().isEmpty()) {
            // Icon above, caption lines below, within the button's frame.
            const QStringList righe = t->text().split(u'\n');
            for (const QString& riga : righe)
                if (fm.horizontalAdvance(riga) + 6 > t->width())
                    nota(t, t->text());
            if (t->iconSize().height() + righe.size() * fm.height() + 6 > t->height())
                nota(t, t->text());
        } else if (const auto* b = qobject_cast<const QPushButton*>(w); b && !b->text().isEmpty()) {
            if (fm.horizontalAdvance(QString(b->text()).remove(u'&')) + 8 > b->width())
                nota(b, b->text());
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (fm.horizontalAdvance(g->title()) + 12 > g->width())
                nota(g, g->title());
        }
    }
    return tagliati;
}

class Lingua : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        lingua = QString::fromLatin1(GetParam());
        salvato = QLocale();
        cartelle = std::make_unique<dimensionitest::Cartelle>(lingua);
        ASSERT_TRUE(cartelle->pronte());
        // As the program's start does.
        ZumaroCommonModule::CaricaTraduzioniQt(lingua);
        risposte = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            scatole << r;
            return ui::MsgResult::Ok;
        });
    }
    void TearDown() override {
        w.reset();
        risposte.reset();
        cartelle.reset();
        QLocale::setDefault(salvato);
        ZumaroCommonModule::CaricaTraduzioniQt(QStringLiteral("Italiano"));
    }

    // The window as the program opens it.
    Dimensioni2& Apri() {
        w = std::make_unique<Dimensioni2>(cartelle->programma());
        w->show();
        QApplication::processEvents();
        return *w;
    }

    // Every text of `finestra`, a picture of it, and whatever does not fit.
    void Guarda(QWidget* finestra, const QString& nome) {
        ASSERT_NE(finestra, nullptr) << nome.toStdString();
        testsupport::fotografaLingua(finestra, QStringLiteral("dimensioni_%1_%2.png").arg(nome, lingua));
        // A window wider than the screen opens smaller and scrolls: its whole page is kept too.
        if (const auto* area = finestra->findChild<QScrollArea*>();
            area && area->widget() && area->widget()->width() > area->viewport()->width())
            testsupport::fotografaLingua(area->widget(),
                                         QStringLiteral("dimensioni_%1_pagina_%2.png").arg(nome, lingua));
        EXPECT_FALSE(finestra->windowTitle().isEmpty()) << nome.toStdString();
        testi << testsupport::testiVisibili(finestra);
        const QStringList tagliati = TestiTagliati(finestra);
        EXPECT_TRUE(tagliati.isEmpty()) << nome.toStdString() << ":\n" << tagliati.join(u'\n').toStdString();
    }

    QString lingua;
    QLocale salvato;
    std::unique_ptr<dimensionitest::Cartelle> cartelle;
    std::unique_ptr<ui::ScopedMsgResponder> risposte;
    QList<ui::MsgRequest> scatole;
    QStringList testi;
    std::unique_ptr<Dimensioni2> w;
};

// Each window and dialog, and every message box they raise, in one language.
TEST_P(Lingua, EveryWindowAndMessageSpeaksOneLanguage) {
    Dimensioni2& f = Apri();
    ASSERT_TRUE(scatole.isEmpty()) << scatole.first().text.toStdString();
    Guarda(&f, QStringLiteral("principale"));

    // A refused length (out of range, no number), then a refused offset with its range.
    f.controllo<QLineEdit>(ui::nomeControllo("Text1", 2))->setText(QStringLiteral("0"));
    f.Command1_Click();
    f.controllo<QLineEdit>(ui::nomeControllo("Text1", 2))->setText(QStringLiteral("2,5,3"));
    f.Command1_Click();
    f.controllo<QLineEdit>(ui::nomeControllo("Text2", 1))->setText(QString());
    f.Command1_Click();
    f.controllo<QLineEdit>(ui::nomeControllo("Text1", 2))->setText(QStringLiteral("5"));
    f.controllo<QLineEdit>(ui::nomeControllo("Text2", 1))->setText(QStringLiteral("4"));
    f.controllo<QLineEdit>(ui::nomeControllo("Text4", 1))->setText(QStringLiteral("9"));
    f.Command1_Click();
    f.controllo<QLineEdit>(ui::nomeControllo("Text4", 1))->setText(QStringLiteral("0"));
    f.Command1_Click();
    ASSERT_EQ(scatole.size(), 4);

    f.Command2_Click(1);
    Guarda(f.scostamento(), QStringLiteral("scostamento"));
    f.scostamento()->controllo<QPushButton>(QStringLiteral("Command1"))->click();

    f.Command4_Click();
    Dimensioni3* parete = f.dimensioni3();
    Guarda(parete, QStringLiteral("parete"));
    parete->Command1_Click();
    Dimensioni4* apertura = parete->dimensioni4();
    Guarda(apertura, QStringLiteral("apertura"));
    // A refused coordinate or size keeps the dialog; an opening past the wall too;
    // an accepted opening closes it.
    apertura->controllo<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("abc"));
    apertura->Command1_Click();
    apertura->controllo<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("3,9"));
    apertura->Command1_Click();
    apertura->controllo<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("0"));
    apertura->controllo<QLineEdit>(QStringLiteral("Text2"))->setText(QString());
    apertura->Command1_Click();
    apertura->controllo<QLineEdit>(QStringLiteral("Text2"))->setText(QStringLiteral("1"));
    apertura->controllo<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("1"));
    apertura->Command1_Click();
    QApplication::processEvents();
    Guarda(parete, QStringLiteral("parete_apertura"));
    // The question before removing, with the responder and then as Qt shows it.
    parete->Command3_Click();
    risposte.reset();
    QTimer rispondi;
    QObject::connect(&rispondi, &QTimer::timeout, [this, &rispondi] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            rispondi.stop(); // the picture below runs the event loop
            testi << testsupport::testiVisibili(box);
            testsupport::fotografaLingua(box, QStringLiteral("dimensioni_domanda_%1.png").arg(lingua));
            box->button(QMessageBox::No)->click();
        }
    });
    rispondi.start(10);
    parete->Command3_Click();
    rispondi.stop();
    EXPECT_EQ(f.stato().NumeroAperture, 1);
    risposte = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
        scatole << r;
        return ui::MsgResult::Ok;
    });
    // A wall that takes no more openings.
    for (int n = f.stato().NumeroAperture; n < kMaxAperture; ++n)
        ASSERT_TRUE(addOpening(f.stato(), {"0,1", "0,1", "0", "0"}));
    parete->Command1_Click();
    parete->dimensioni4()->Command1_Click();
    QApplication::processEvents();

    ASSERT_EQ(scatole.size(), 9);
    QStringList messaggi;
    for (const ui::MsgRequest& r : scatole) {
        EXPECT_FALSE(r.text.isEmpty());
        EXPECT_FALSE(r.text.contains(u'%')) << r.text.toStdString(); // every number in its place
        messaggi << QStringLiteral("box: ") + r.text << QStringLiteral("box title: ") + r.title;
    }
    // Every text and message comes from the tables, none is written into the code. A
    // button's caption is one row wrapped over its lines.
    QStringList righe;
    for (const QString& t : testi)
        righe << QString(t).replace(u'\n', u' ');
    testi << messaggi;
    const QStringList fissi = testsupport::testiFuoriTabella(righe + messaggi, lingua);
    EXPECT_TRUE(fissi.isEmpty()) << lingua.toStdString() << " not from the tables:\n"
                                 << fissi.join(u'\n').toStdString();
    const QStringList altre = testsupport::testiDellAltraLingua(testi, lingua);
    EXPECT_TRUE(altre.isEmpty()) << lingua.toStdString() << ":\n" << altre.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dimensioni, Lingua, ::testing::Values("Italiano", "English"));

// On a small and a large screen the window opens at the size its content asks for where there
// is room, and nothing it shows is cut.
TEST_P(Lingua, OpensWholeOnSmallAndLargeScreens) {
    Dimensioni2& f = Apri();
    for (const QSize schermo : {QSize(1024, 768), QSize(1920, 1080)})
        usability::expectOpensWholeOn(&f, schermo,
                                      QStringLiteral("dimensioni_apertura_%1_%2x%3.png")
                                          .arg(lingua)
                                          .arg(schermo.width())
                                          .arg(schermo.height()));
}

class Inglese : public ::testing::Test {
protected:
    void TearDown() override {
        w.reset();
        QLocale::setDefault(salvato);
    }
    QLocale salvato;
    dimensionitest::Cartelle cartelle{QStringLiteral("English")};
    std::unique_ptr<Dimensioni2> w;
};

// Lingua=English reads the English column, whatever the locale's numbers.
TEST_F(Inglese, TextsAndMessagesComeFromTheEnglishColumn) {
    ASSERT_TRUE(cartelle.pronte());
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QList<ui::MsgRequest> scatole;
    ui::ScopedMsgResponder risposte([&](const ui::MsgRequest& r) {
        scatole << r;
        return ui::MsgResult::Ok;
    });
    w = std::make_unique<Dimensioni2>(cartelle.programma());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Dimensions of adjacent rooms"));
    EXPECT_EQ(w->controllo<QLabel>(QStringLiteral("Label5"))->text(), QStringLiteral("Receiving room"));
    EXPECT_EQ(w->controllo<QPushButton>(ui::nomeControllo("Command2", 1))->toolTip(),
              QStringLiteral("What \"offset\" means"));
    EXPECT_EQ(w->controllo<QToolButton>(QStringLiteral("Command1"))->accessibleName(),
              QStringLiteral("Draw views"));
    // Receiving room 2.5 m high: the height offset lies between -2.5 and 2.5 m.
    dimensionitest::Dimensioni2Page pagina(*w);
    pagina.typeHeight(2, QStringLiteral("2,5"));
    pagina.typeOffset(2, QStringLiteral("-3"));
    w->Command1_Click();
    ASSERT_EQ(scatole.size(), 1);
    EXPECT_EQ(scatole[0].title, QStringLiteral("Warning"));
    EXPECT_EQ(scatole[0].text,
              QStringLiteral(
                  "Offset - Height (m): -3\r\nThe offset in height is not a valid value.\nWith the present "
                  "dimensions of the rooms the offset in height must be greater "
                  "than -2,5 and less than 2,5."));
}

// Fault mended: the heights showed "2,5" whatever the locale, while the wall's
// caption beside them wrote its numbers in the locale's form.
TEST_F(Inglese, NumbersAUserReadsTakeTheLocaleSeparator) {
    ASSERT_TRUE(cartelle.pronte());
    const struct {
        QLocale locale;
        const char* altezza;
        const char* didascalia;
        const char* larghezzaApertura;
        const char* scostamento;
    } casi[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), "2,5", "4 m [width] x 2,5 m [height]", "0,5", "-1,5"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "2.5", "4 m [width] x 2.5 m [height]", "0.5",
         "-1.5"},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.altezza);
        QLocale::setDefault(caso.locale);
        QList<ui::MsgRequest> scatole;
        ui::ScopedMsgResponder risposte([&](const ui::MsgRequest& r) {
            scatole << r;
            return ui::MsgResult::Ok;
        });
        w = std::make_unique<Dimensioni2>(cartelle.programma());
        dimensionitest::Dimensioni2Page pagina(*w);
        EXPECT_EQ(pagina.height(1), QString::fromLatin1(caso.altezza));
        EXPECT_EQ(pagina.height(2), QString::fromLatin1(caso.altezza));
        w->Command4_Click();
        const QString parete = dimensionitest::WallPage(*w->dimensioni3()).sizeCaption();
        EXPECT_TRUE(parete.endsWith(QString::fromLatin1(caso.didascalia))) << parete.toStdString();
        w->dimensioni3()->Command1_Click();
        EXPECT_EQ(dimensionitest::OpeningPage(*w->dimensioni3()->dimensioni4()).width(),
                  QString::fromLatin1(caso.larghezzaApertura));
        w->dimensioni3()->close();
        // A receiving room 1.5 m wide: the width offset must exceed -1.5 m.
        pagina.typeWidth(2, QStringLiteral("1.5"));
        pagina.typeOffset(1, QStringLiteral("-2"));
        w->Command1_Click();
        ASSERT_EQ(scatole.size(), 1);
        EXPECT_TRUE(scatole[0].text.contains(
            QStringLiteral("greater than %1 and").arg(QString::fromLatin1(caso.scostamento))))
            << scatole[0].text.toStdString();
        w.reset();
    }
}

// Without the message database the program says so, in the words every
// program uses, and its buttons still do no harm.
TEST(Dimensioni, MissingMessageDatabaseIsToldAndHarmsNothing) {
    dimensionitest::Cartelle cartelle(QStringLiteral("English"), false);
    ASSERT_TRUE(cartelle.pronte());
    ui::ScopedMsgResponder risposte;
    Dimensioni2 f(cartelle.programma());
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, QString::fromLatin1(dao::kMissingMessagesText));
    dimensionitest::Dimensioni2Page(f).typeLength(1, QStringLiteral("0"));
    f.Command1_Click();
    f.Command4_Click();
    ASSERT_NE(f.dimensioni3(), nullptr);
    f.dimensioni3()->close();
    EXPECT_EQ(f.stato().NumeroAperture, 0);
}

// The raw cells of one language column of Dimensioni's shipped table.
QStringList Colonna(const QString& lingua) {
    QStringList righe;
    dao::Database db = dao::Database::open(qEnvironmentVariable("SUITE_DATA_DIR") +
                                               QStringLiteral("/Databases/InterfMess.db"),
                                           dao::OpenMode::ReadOnly);
    dao::Recordset rs = db.openTable(QStringLiteral("DIMENSIONI"));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        righe << rs.field(lingua).toString();
    return righe;
}

// Every row the program reads is in the shipped data in both languages, with
// the same numbers to fill in.
TEST(Dimensioni, ShippedTableHoldsEveryRowInBothLanguages) {
    const QStringList italiano = Colonna(QStringLiteral("Italiano"));
    const QStringList inglese = Colonna(QStringLiteral("English"));
    ASSERT_GE(italiano.size(), kRigheMessaggi);
    ASSERT_EQ(inglese.size(), italiano.size());
    static const QRegularExpression segnaposto(QStringLiteral("%\\d"));
    const auto segnaposti = [](const QString& testo) {
        QStringList r;
        for (const auto& m : segnaposto.globalMatch(testo))
            r << m.captured();
        r.sort();
        return r;
    };
    for (int n = 1; n <= kRigheMessaggi; ++n) {
        const QString& it = italiano[n - 1];
        const QString& en = inglese[n - 1];
        EXPECT_FALSE(it.trimmed().isEmpty()) << "row " << n;
        EXPECT_FALSE(en.trimmed().isEmpty()) << "row " << n;
        EXPECT_EQ(segnaposti(it), segnaposti(en)) << "row " << n;
    }
    // The rows that take numbers have them.
    for (const auto& [n, quanti] :
         {std::pair{riga::kScostamentoLarghezzaNonValido, 2},
          std::pair{riga::kScostamentoAltezzaNonValido, 2}, std::pair{riga::kDidascaliaParete, 2},
          std::pair{riga::kApertureEsaurite, 1}})
        EXPECT_EQ(segnaposti(italiano[n - 1]).size(), quanti) << "row " << n;
}

} // namespace
