// One language on every path of Qex: the refusals, the failed reads of a
// missing or damaged file, the export's refusals and questions, the file
// dialogs' titles and filters and the source windows, driven under Italian and
// under English. Every text the user reads comes from the message tables of
// that language.

#include "common/aggiorna_dati.h"
#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/runtime/text.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "qex/reports/relazioneqex.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/formsorgente.h"
#include "qex/window/mdiformmain.h"
#include "qex/window/pannellosorgente.h"
#include "qex/window/righe_lingua.h"
#include "qex/window/vistastanza.h"
#include "qex/window/zumarocommonqex.h"
#include "righe/qex.h"
#include "tests/qex_window/formcalcolo_page.h"
#include "tests/qex_window/programma_in_lingua.h"
#include "tests/qex_window/sorgente_page.h"
#include "tests/support/fake_mdi_services.h"
#include "tests/support/lingua.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

class Lingua : public ProgrammaInLingua {
protected:
    QString file(const QString& nome, const std::vector<std::string>& righe) {
        const QString p = lavoro.filePath(nome);
        EXPECT_TRUE(runtime::writeTextLines(p.toStdString(), righe));
        return p;
    }

    QTemporaryDir lavoro;
};

TEST_P(Lingua, ErrorPathsAndFileDialogsSpeakTheLanguageOfTheProgram) {
    ui::ScopedMsgResponder risposte([](const ui::MsgRequest& r) {
        // No to every question: nothing is replaced, nothing is left unsaved on the way out.
        return r.buttons == ui::MsgButtons::OkOnly ? ui::MsgResult::Ok : ui::MsgResult::No;
    });
    FakeMdiServices* servizi = nullptr;
    auto f = makeMdiFormMain(servizi);
    f->resize(1200, 800);
    f->show();
    QString salvaCome, apri;
    QStringList testi;
    servizi->onSaveFile = [&](const QString&, const QString&) { return salvaCome; };
    servizi->onOpenFile = [&](const QString&) { return apri; };
    // Each modal window: its texts, then closed as the user would.
    servizi->onModal = [&](QDialog& d) {
        // The name of the source shown is the library's record, not a text of the window.
        for (const QString& t : testsupport::testiVisibili(&d))
            if (!t.startsWith(QStringLiteral("LabelNomeSorgente: ")))
                testi << t;
        d.reject();
        return 0;
    };

    // The frame, and the dialogs of its commands.
    QStringList cornice = testsupport::testiVisibili(f.get());
    f->mnuFileNuovo->trigger();

    // Refused inputs: each window run empty, as it opens.
    for (int tipo = 0; tipo <= 4; ++tipo)
        for (bool potenza : {false, true}) {
            if (potenza && tipo <= 1)
                continue;
            FormCalcolo* w = f->ApriNuovoCalcolo(tipo, potenza);
            ASSERT_NE(w, nullptr);
            testi << testsupport::testiVisibili(w);
            // The labels drawn into the 3D view (the source, the facade point, the sizes).
            const auto& vista = w->Renderer3d;
            for (int m = vista.MeshRange().First; m <= vista.MeshRange().LastIndex(); ++m)
                if (!vista.mesh(m).Tag.empty())
                    testi << QStringLiteral("Vista3d: ") + QString::fromStdString(vista.mesh(m).Tag);
            f->EseguiCalcolo();
            w->CommandAggiorna[0]->click();
        }
    // The facade point above the building; a room area out of range for "Update".
    FormCalcolo* facciata = f->ApriNuovoCalcolo(2, true);
    fixture::FormCalcoloPage(*facciata).typeReceiverPosition(0, QStringLiteral("50"));
    fixture::FormCalcoloPage(*facciata).pressGeometry(0);
    FormCalcolo* w = f->ApriNuovoCalcolo(0, false);
    fixture::FormCalcoloPage pagina(*w);
    pagina.typeArea(QStringLiteral("0"));
    pagina.pressGeometry(0);
    pagina.typeArea(QStringLiteral("10"));

    // The export: its save dialog, the question before replacing a file, a missing template.
    pagina.typeRw(QStringLiteral("50"));
    pagina.typeReverberationTime(QStringLiteral("0.5"));
    pagina.typeBackgroundLevel(QStringLiteral("30"));
    pagina.typeSourceLevelA(QStringLiteral("90"));
    f->EseguiCalcolo();
    ASSERT_TRUE(pagina.computed());
    f->EsportaWordFormCorrente(); // the dialog cancelled
    salvaCome = lavoro.filePath(QStringLiteral("nuova.docx"));
    f->EsportaWordFormCorrente(); // saved
    ASSERT_TRUE(QFile::exists(salvaCome));
    salvaCome = file(QStringLiteral("relazione.docx"), {"non una relazione"});
    f->EsportaWordFormCorrente(); // not replaced
    // A template damaged in the data folder, then none at all.
    const QString modello = Z::ModelloUtente(QLatin1String(qex::relazione::kNomeModello));
    ASSERT_TRUE(QFile::remove(modello));
    ASSERT_TRUE(runtime::writeTextLines(modello.toStdString(), {"non un modello"}));
    f->EsportaWordFormCorrente();
    ASSERT_TRUE(QFile::remove(modello));
    f->EsportaWordFormCorrente();

    // Saving a project: its dialog, and a save that fails.
    salvaCome.clear();
    (void)f->SalvaProgettoCorrente();
    QDir(lavoro.path()).mkdir(QStringLiteral("cartella.qexf"));
    salvaCome = lavoro.filePath(QStringLiteral("cartella.qexf"));
    (void)f->SalvaProgettoCorrente();

    // Opening: a missing file, a damaged project, the import of missing, damaged and foreign results.
    apri = lavoro.filePath(QStringLiteral("assente.qexf"));
    f->ApriFileProgetto();
    apri = file(QStringLiteral("rotto.qexf"), {"TIPO_CALCOLO", "0", "GEOM", " 1 "});
    f->ApriFileProgetto();
    apri = file(QStringLiteral("estraneo.qexf"), {"TIPO_CALCOLO", "0", "geom"});
    f->ApriFileProgetto();
    apri = lavoro.filePath(QStringLiteral("assente.pqx"));
    f->ApriFileRisultati();
    apri = file(QStringLiteral("impatto.pqx"), {"ZUMARO 1.0", "cal", "INFOPROGETTO", "a", "b", "c"});
    f->ApriFileRisultati();
    apri = file(QStringLiteral("corto.pqx"), {"ZUMARO 1.0", "amb", "0", "LARGHEZZA1"});
    f->ApriFileRisultati();

    // The source windows: the manager and the picker, the editor's refusals and its picture dialog.
    f->ApriGestioneSorgenti();
    f->ApriSceltaSorgente();
    {
        FormSorgente e(*f, nullptr);
        testi << testsupport::testiVisibili(&e);
        fixture::SourceEditorPage editor(e);
        (void)editor.save(); // no name
        editor.typeName(QStringLiteral("Prova"));
        editor.typeLevel(3, QStringLiteral("1E9"));
        (void)editor.save();
        apri = file(QStringLiteral("non_immagine.jpg"), {"testo"});
        e.CommandImmagine_Click(0);
    }

    // A source of the user's, saved, then the question before deleting it (answered No).
    {
        FormSorgente e(*f, nullptr);
        fixture::SourceEditorPage editor(e);
        editor.typeName(QStringLiteral("Zz 42"));
        ASSERT_TRUE(editor.save());
    }
    servizi->onModal = [&](QDialog& d) {
        auto* gestione = dynamic_cast<FormGestioneSorgente*>(&d);
        if (!gestione)
            return 0;
        const auto trovati = gestione->ListViewSorgenti->findItems(QStringLiteral("Zz 42"), Qt::MatchExactly);
        EXPECT_EQ(trovati.size(), 1);
        if (!trovati.isEmpty())
            gestione->ListViewSorgenti->setCurrentItem(trovati.front());
        gestione->EliminaSorgente();
        return 0;
    };
    f->ApriGestioneSorgenti();
    EXPECT_NE(f->GetSorgenteSelezionata(QStringLiteral("Zz 42")), nullptr); // not deleted

    // Closing a window with changes asks first.
    f->mnuFileInfoProgetto->trigger();
    cornice << testsupport::testiVisibili(f.get());
    pagina.typeRw(QStringLiteral("51"));
    w->parentWidget()->close();

    // A start with the noise-source database damaged, then missing.
    const QString sorgenti = Z::PercorsoSorgenti();
    ASSERT_TRUE(QFile::remove(sorgenti));
    ASSERT_TRUE(runtime::writeTextLines(sorgenti.toStdString(), {"non un database"}));
    FakeMdiServices* altri = nullptr;
    const std::size_t prima = risposte.requests().size();
    (void)makeMdiFormMain(altri);
    // A file that is there is not said to be missing.
    ASSERT_EQ(risposte.requests().size(), prima + 1);
    EXPECT_TRUE(
        risposte.requests().back().text.startsWith(f->Messaggi(qex::riga::kSorgentiIlleggibili) + u' '));
    ASSERT_TRUE(QFile::remove(sorgenti));
    (void)makeMdiFormMain(altri);
    EXPECT_TRUE(risposte.requests().back().text.startsWith(
        f->Messaggi(qex::riga::kDatabaseSorgentiSonoreNonTrovato) + u' '));

    // A failed read ends with the system's own reason in brackets, in the system's language.
    const QString sistema = QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(ENOENT)));
    for (const auto& r : risposte.requests())
        testi << QStringLiteral("box: ") + QString(r.text).remove(sistema)
              << QStringLiteral("box title: ") + r.title;
    for (const QString& d : servizi->dialoghi)
        testi << QStringLiteral("file dialog: ") + d;
    ASSERT_GE(risposte.requests().size(), 20u);
    // The child windows' system menu is the toolkit's own, in its translation.
    for (QMdiSubWindow* sub : f->Area->subWindowList())
        for (const QAction* a : sub->systemMenu()->actions())
            cornice.removeAll(QStringLiteral("QAction: ") + QString(a->text()).remove(u'&'));
    testi << cornice;
    const QStringList fuori = testsupport::testiFuoriTabella(testi, lingua());
    EXPECT_TRUE(fuori.isEmpty()) << fuori.join(u'\n').toStdString();
    const QStringList altra = testsupport::testiDellAltraLingua(testi, lingua());
    EXPECT_TRUE(altra.isEmpty()) << altra.join(u'\n').toStdString();
}

// Fault mended: the first calculation window opened with its results below the frame's fold at
// 1024x768. In either language, each kind opens whole in the frame's area, its results and 3D view
// in view without scrolling, at a small and a large screen. Fault mended too: the band windows
// (kinds 1, 3 and 4) were 1150 to 1290 pixels wide and opened cut at 1024x768.
TEST_P(Lingua, CalculationWindowsOpenWholeInTheFrame) {
    ui::ScopedMsgResponder risposte;
    for (const QSize schermo : {QSize(1024, 768), QSize(1600, 1000)}) {
        FakeMdiServices* servizi = nullptr;
        auto f = makeMdiFormMain(servizi);
        f->resize(schermo);
        f->show();
        QCoreApplication::processEvents();
        for (int tipo = 0; tipo <= 4; ++tipo)
            for (bool potenza : {false, true}) {
                if (potenza && tipo <= 1)
                    continue;
                SCOPED_TRACE(QStringLiteral("%1x%2, kind %3%4")
                                 .arg(schermo.width())
                                 .arg(schermo.height())
                                 .arg(tipo)
                                 .arg(potenza ? QStringLiteral(" from the sound power") : QString())
                                 .toStdString());
                FormCalcolo* w = f->ApriNuovoCalcolo(tipo, potenza);
                ASSERT_NE(w, nullptr);
                QCoreApplication::processEvents();
                const QRect area = f->Area->viewport()->rect();
                const QRect finestra = w->parentWidget()->geometry();
                EXPECT_TRUE(area.contains(finestra))
                    << "window " << finestra.width() << "x" << finestra.height() << " in an area of "
                    << area.width() << "x" << area.height();
                // The window holds its whole page: nothing cut at its lower or right edge.
                EXPECT_TRUE(w->parentWidget()->contentsRect().contains(w->geometry()))
                    << "page " << w->width() << "x" << w->height() << " in a window of " << finestra.width()
                    << "x" << finestra.height();
                EXPECT_GE(w->height(), w->minimumSizeHint().height());
                EXPECT_GE(w->width(), w->minimumSizeHint().width());
                for (const QWidget* parte : {static_cast<const QWidget*>(w->FrameRis),
                                             static_cast<const QWidget*>(w->PictureStanza)}) {
                    ASSERT_NE(parte, nullptr);
                    const QRect r(parte->mapTo(f->Area->viewport(), QPoint(0, 0)), parte->size());
                    EXPECT_TRUE(area.contains(r)) << parte->objectName().toStdString() << " at " << r.y()
                                                  << ".." << r.bottom() << " of " << area.height();
                }
                if (tipo != 2 || potenza)
                    usability::screenshot(f.get(), QStringLiteral("qex_calcolo_%1%5_%2_%3x%4.png")
                                                       .arg(tipo)
                                                       .arg(lingua())
                                                       .arg(schermo.width())
                                                       .arg(schermo.height())
                                                       .arg(potenza ? QStringLiteral("p") : QString()));
                // Out of the way of the next one, unasked (nothing was typed into it).
                delete w->parentWidget();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Lingue, Lingua, ::testing::Values("Italiano", "English"));

} // namespace
