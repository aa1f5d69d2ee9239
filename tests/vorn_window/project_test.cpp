// The project commands of the main window: save and open through the
// dialogs, their questions and captions, failures that keep the project,
// the exit's save, and the project information window.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/project/project_file.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/dialoghi/form11.h"
#include "vorn/window/finestra/form1.h"

#include "platform/runtime/save.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

using namespace vorn::window;

namespace {

// Runs the save and open commands with a file dialog that answers `scelto` and is counted. The
// question about unsaved changes comes before that dialog and goes through the base fixture:
// `answer` is the reply and `boxes` collects the texts. A test that opens a file over unsaved
// inputs therefore sets `answer` first, or marks the project as saved so that nothing is asked.
class ProjectWindow : public fixture::LoadedForm1 {
protected:
    QTemporaryDir dir;
    QString scelto; // what the file dialogs answer
    int dialoghi = 0;

    void SetUp() override {
        LoadedForm1::SetUp();
        // The comma counts the call and then returns a copy of `scelto` as it is at that moment.
        // The argument tells save from open; this stub ignores it, so both dialogs give the same
        // path. An empty string stands for a cancelled dialog.
        services->onProjectFile = [this](bool) { return ++dialoghi, scelto; };
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    // findText gives -1 for a name that is not in the list; the assertion stops the helper there,
    // so the box is not silently set to no choice.
    void pick(ui::LegacyCombo* c, const char* text) {
        const int i = c->findText(QString::fromUtf8(text));
        ASSERT_GE(i, 0) << text;
        c->setListIndex(i);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison of
    // two results means something only when one of them is known to have content.
    static QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void salva(const QString& path) {
        scelto = path;
        form->Salva_Progetto_Click();
    }
    void apri(const QString& path) {
        scelto = path;
        form->Apri_Progetto_Click();
    }
};

TEST_F(ProjectWindow, DoubleWallRoundTripThroughTheCommands) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(0);
    page.typeWidth(QStringLiteral("5"));
    pick(fixture::Form1Page(f).layerMaterialBox(1, 0), "Mattone pieno");
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("100"));
    // The second leaf needs two rows before the next line can give row 1 a material: the boxes
    // count rows from 0, so 1 is the second.
    fixture::Form1Page(f).layerRowCountBox(2)->setText(QStringLiteral("2"));
    pick(fixture::Form1Page(f).layerMaterialBox(2, 1), "Mattone pieno");
    page.pickCavityKind(0);
    page.typeCavityDepth(QStringLiteral("70"));
    // InfoProgetto holds pairs: the first index is 0 for the label and 1 for the value, the second
    // is the pair's number. Pair 5 is a note of several lines, kept with CR LF between them.
    f.st.InfoProgetto[1][0] = QStringLiteral("Scuola media");
    f.st.InfoProgetto[1][5] = QStringLiteral("nota\r\nsu due righe");
    // The inputs must have marked the project as changed by themselves; otherwise the check after
    // the save would pass without a save.
    ASSERT_FALSE(f.st.ProgettoSalvato);

    salva(file(QStringLiteral("parete")));
    const QString path = file(QStringLiteral("parete.vorn")); // the extension is added
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(f.st.ProgettoSalvato);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZUMAROpro - ") +
                                   f.st.Messaggi(vorn::riga::kCalcoloPrevisionaleElementi) +
                                   QStringLiteral(" - parete"));
    EXPECT_TRUE(boxes.isEmpty());

    // Another element in the window, then the project back.
    page.typeWidth(QStringLiteral("9"));
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("50"));
    fixture::Form1Page(f).layerRowCountBox(2)->setText(QStringLiteral("1"));
    f.st.InfoProgetto[1][0] = QStringLiteral("altro");
    // Changing the kind of wall as well makes the open restore the whole element: kind, rows,
    // cavity and information, not just the numbers in boxes that are already there.
    f.TIPO_PARETE_SINGOLA_Click(0);
    answer = ui::MsgResult::No;
    apri(path);
    ASSERT_EQ(boxes.size(), 1); // the unsaved changes were asked about
    EXPECT_TRUE(boxes[0].startsWith(f.st.Messaggi(vorn::riga::kProgettoCorrenteStatoModificato)));
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Parete doppia Generica");
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "DOPPIA");
    EXPECT_EQ(page.widthShown(), "5");
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(1, 0)->text(), "100");
    // The records count from 1 where the boxes count from 0: row(1) is the record behind
    // layerThicknessBox(1, 0). Both are checked, since a text in a box does not show that the data
    // behind it followed.
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Spessore, 100);
    EXPECT_EQ(f.st.sets.StratiParete1.row(1).NomeMateriale, "Mattone pieno");
    EXPECT_EQ(fixture::Form1Page(f).layerRowCountBox(2)->text(), "2");
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, 1)->text(), "Mattone pieno");
    EXPECT_TRUE(page.cavityKindChosen(0));
    EXPECT_EQ(page.cavityDepthShown(), "70");
    EXPECT_EQ(f.st.InfoProgetto[1][0], "Scuola media");
    EXPECT_EQ(f.st.InfoProgetto[1][5], "nota\r\nsu due righe");
    EXPECT_TRUE(f.st.ProgettoSalvato);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ZUMAROpro - ") +
                                   f.st.Messaggi(vorn::riga::kCalcoloPrevisionaleElementi) +
                                   QStringLiteral(" - parete"));

    // Saved again unchanged, the file is the same.
    const QByteArray first = bytes(path);
    // The comparison is of bytes, so a number that changed its spelling or a line that moved
    // between reading and writing would show, even if the values stayed equal.
    salva(path);
    EXPECT_EQ(bytes(path), first);
}

TEST_F(ProjectWindow, Text31OfTheCalvenorWallIsKept) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(3);
    page.pickCavityKind(1);
    page.typeCavityDepth(QStringLiteral("80"));
    page.typeCavityFillThickness(QStringLiteral("45"));
    salva(file(QStringLiteral("calvenor.vorn")));
    // A different fill is typed after the save, so the 45 below can only come from the file. The
    // depth of 80 is a separate value and must not be mixed up with it.
    page.typeCavityFillThickness(QStringLiteral("10"));
    answer = ui::MsgResult::No;
    apri(file(QStringLiteral("calvenor.vorn")));
    EXPECT_EQ(page.cavityFillThicknessShown(), "45");
    EXPECT_EQ(page.cavityDepthShown(), "80");
}

TEST_F(ProjectWindow, FailedOpenKeepsTheProjectAsItWas) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
    salva(file(QStringLiteral("intero.vorn")));
    QByteArray troncato = bytes(file(QStringLiteral("intero.vorn")));
    // Cuts off the last third: of 900 bytes 300 go and 600 stay. The start is then still a good
    // project and the reading fails midway, when part of the data has already been read. That is
    // the case in which a half-opened project could reach the window.
    troncato.chop(troncato.size() / 3);
    {
        QFile out(file(QStringLiteral("troncato.vorn")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(troncato);
    }
    f.TIPO_PARETE_DOPPIA_Click(0);
    page.typeWidth(QStringLiteral("7"));
    f.st.InfoProgetto[1][1] = QStringLiteral("cliente");
    const QString title = f.windowTitle();
    boxes.clear();
    answer = ui::MsgResult::No;
    apri(file(QStringLiteral("troncato.vorn")));
    // Box 0 is the question about the unsaved changes, box 1 the failure itself.
    ASSERT_EQ(boxes.size(), 2);
    // The message names the file and says why: the line where the file ends early.
    const auto nomeFile = [&](const QString& nome) {
        return f.st.Messaggi(vorn::riga::kFileProgetto)
            .replace(QStringLiteral("%1"), QDir::toNativeSeparators(file(nome)));
    };
    // The message has three parts split by a carriage return: the general error, the file's name,
    // the reason. Start and end are checked apart, because the line number given with the reason
    // is not fixed here.
    EXPECT_TRUE(boxes[1].startsWith(f.st.Messaggi(vorn::riga::kErroreDuranteLetturaFile) + u'\r' +
                                    nomeFile(QStringLiteral("troncato.vorn")) + u'\r'))
        << boxes[1].toStdString();
    EXPECT_TRUE(boxes[1].endsWith(f.st.Messaggi(vorn::riga::kMotivoFineFile))) << boxes[1].toStdString();
    EXPECT_EQ(page.widthShown(), "7");
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Parete doppia Generica");
    EXPECT_EQ(f.st.InfoProgetto[1][1], "cliente");
    EXPECT_FALSE(f.st.ProgettoSalvato);
    EXPECT_EQ(f.windowTitle(), title);

    boxes.clear();
    apri(file(QStringLiteral("manca.vorn")));
    ASSERT_EQ(boxes.size(), 2);
    // A missing file is named, with the reason in the window's language.
    EXPECT_EQ(boxes[1], f.st.Messaggi(vorn::riga::kFileNonTrovato)
                            .arg(QDir::toNativeSeparators(file(QStringLiteral("manca.vorn")))));
    EXPECT_FALSE(f.st.ProgettoSalvato);
    // A named pipe is refused at once with its own reason, never waited on.
    const QString pipe = file(QStringLiteral("tubo.vorn"));
    // Opening a pipe for reading normally blocks until someone opens it for writing, and here
    // nobody does: a reader that does not look at the file's type first would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    boxes.clear();
    apri(pipe);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains(pipe)) << boxes[1].toStdString();
    EXPECT_FALSE(boxes[1].contains(QString::fromLocal8Bit(std::strerror(ENOENT)))) << boxes[1].toStdString();
    EXPECT_EQ(page.widthShown(), "7");

    // A text file that is no project (notes, a UTF-16 copy) is refused, never
    // opened as an empty project that a save would then write over it.
    const QByteArray note = QByteArray("Appunti del cantiere: parete nord da rifare\r\n").repeated(30);
    // A QChar is two bytes, so size() * 2 covers the whole string, and QByteArray copies the data.
    // The result is the good project in UTF-16 of the machine's own byte order.
    QByteArray utf16 = bytes(file(QStringLiteral("intero.vorn")));
    const QString testo = QString::fromUtf8(utf16);
    utf16 = QByteArray(reinterpret_cast<const char*>(testo.utf16()), testo.size() * 2);
    // Three ways of not being a project: readable text, 100000 empty lines, and the right words in
    // the wrong encoding. The empty lines are the sharp case, since a reader that takes an empty
    // line as an empty value would not run out of lines.
    for (const QByteArray& contenuto : {note, QByteArray(100000, '\n'), utf16}) {
        {
            QFile out(file(QStringLiteral("note.vorn")));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(contenuto);
        }
        boxes.clear();
        apri(file(QStringLiteral("note.vorn")));
        ASSERT_EQ(boxes.size(), 2);
        // endsWith is true for an empty string, so a message with no text would let the check
        // below pass; this line shuts that out.
        EXPECT_FALSE(f.st.Messaggi(vorn::riga::kFileNonContieneAlcun).isEmpty());
        EXPECT_TRUE(boxes[1].startsWith(f.st.Messaggi(vorn::riga::kErroreDuranteLetturaFile) + u'\r' +
                                        nomeFile(QStringLiteral("note.vorn"))))
            << boxes[1].toStdString();
        EXPECT_TRUE(boxes[1].endsWith(f.st.Messaggi(vorn::riga::kFileNonContieneAlcun)))
            << boxes[1].toStdString();
        EXPECT_EQ(f.windowTitle(), title);
        EXPECT_EQ(page.widthShown(), "7");
        EXPECT_FALSE(f.st.ProgettoSalvato);
        EXPECT_EQ(bytes(file(QStringLiteral("note.vorn"))), contenuto);
    }

    // A cancelled dialog changes nothing either: the inputs stay unsaved.
    boxes.clear();
    apri(QString());
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(f.st.ProgettoSalvato);
    EXPECT_EQ(f.windowTitle(), title);
    // Cancel at the question: no dialog at all.
    answer = ui::MsgResult::Cancel;
    const int before = dialoghi;
    apri(file(QStringLiteral("intero.vorn")));
    // The count of dialogs has not moved, so Cancel ended the command at the question, although
    // `scelto` named a good file.
    EXPECT_EQ(dialoghi, before);
    EXPECT_EQ(page.widthShown(), "7");
}

TEST_F(ProjectWindow, AProjectWithoutElementReplacesThePreviousOneWhole) {
    // The fuzz finding: two byte-order marks, the header and no element.
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(0);
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
    // The row count must differ from 0 now, or the check for 0 after the open would say nothing.
    ASSERT_NE(fixture::Form1Page(f).layerRowCountBox(1)->text(), QStringLiteral("0"));
    const QString vuoto = QDir(qEnvironmentVariable("SUITE_SOURCE_DIR"))
                              .filePath("fuzz/regressions/vorn_project_file/two_marks_no_element");
    answer = ui::MsgResult::No;
    boxes.clear();
    apri(vuoto);
    EXPECT_TRUE(f.st.ProgettoSalvato);
    EXPECT_EQ(fixture::Form1Page(f).layerRowCountBox(1)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.st.InfoProgetto[1][0], QStringLiteral("V0"));
}

TEST_F(ProjectWindow, FailedSaveKeepsTheOldFileAndSaysSo) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    const QString path = file(QStringLiteral("vecchio.vorn"));
    salva(path);
    const QByteArray old = bytes(path);
    page.typeWidth(QStringLiteral("12"));
    f.st.ProgettoSalvato = false;
    // saveSystemCalls gives a reference to the table the save goes through, while `real` is a copy
    // of it. The table outlives this test, so it is put back straight after the one failing save,
    // before the checks run.
    auto& calls = runtime::saveSystemCalls();
    const auto real = calls;
    // Fails as the system call does, with errno set and -1 returned. The rename is the step that
    // puts the new content in place of the old, so up to here the old file has to be untouched.
    calls.rename = [](const char*, const char*) { return errno = EIO, -1; };
    boxes.clear();
    salva(path);
    calls = real;
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(bytes(path), old);
    EXPECT_FALSE(f.st.ProgettoSalvato);
    // Nothing the failed save wrote may stay beside the old file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("vecchio.vorn")});

    boxes.clear();
    salva(file(QStringLiteral("non/esiste/qui.vorn")));
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(f.st.ProgettoSalvato);
}

TEST_F(ProjectWindow, ExitYesSavesAndEndsOnlyWhenTheSaveCompleted) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    ASSERT_FALSE(f.st.ProgettoSalvato);
    answer = ui::MsgResult::Yes;
    scelto.clear();
    EXPECT_FALSE(f.Form_QueryUnload()); // save dialog cancelled: the program stays
    scelto = file(QStringLiteral("uscita"));
    EXPECT_TRUE(f.Form_QueryUnload());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("uscita.vorn"))));
    // A project with a file of its own is saved there, without a dialog.
    page.typeWidth(QStringLiteral("6"));
    f.st.ProgettoSalvato = false;
    const int before = dialoghi;
    EXPECT_TRUE(f.Form_QueryUnload());
    EXPECT_EQ(dialoghi, before);
    // In the file the width stands alone on its line; the line breaks on both sides keep a 6
    // inside another number from matching.
    EXPECT_TRUE(bytes(file(QStringLiteral("uscita.vorn"))).contains("\r\n6\r\n"));

    // Open: Yes with a cancelled save opens nothing over the unsaved project.
    page.typeWidth(QStringLiteral("3"));
    int chiamate = 0;
    // This stub tells the two dialogs apart: the save is cancelled, the open would answer `x`. One
    // call in total shows that the command stopped after the cancelled save and did not go on to
    // the open dialog.
    services->onProjectFile = [&chiamate](bool salva) {
        return ++chiamate, salva ? QString() : QStringLiteral("x");
    };
    f.Apri_Progetto_Click();
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(page.widthShown(), "3");
}

TEST_F(ProjectWindow, SeaFibreRowsReloadTheirMaterial) {
    Form1& f = *form;
    f.TIPO_PARETE_SEA_Click(1);
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(1);
    // The kind chosen above must have brought the fibre row out before a material is picked in it.
    // isHidden looks at the box's own state, where isVisible would also be false if a parent were
    // not shown.
    ASSERT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->isHidden());
    pick(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)")), "Lana di roccia");
    // A copy, kept for comparison; `riga` below is a reference into the same set, so the checks at
    // the end see what the open put into the record.
    const auto fresca = f.st.sets.StratiFibraIntercSEA.row(1);
    ASSERT_DOUBLE_EQ(fresca.ResistivitaFlusso, 12000);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))->setCheckState(Qt::Checked);
    salva(file(QStringLiteral("sea.vorn")));

    auto& riga = f.st.sets.StratiFibraIntercSEA.row(1);
    // Spoils the record while the box still shows the right material. The numbers come back only
    // if the open fills the record anew, even though the name in the box has not changed.
    riga.ResistivitaFlusso = 999;
    riga.Assorbimento.fill(0.01F);
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))->setCheckState(Qt::Unchecked);
    // Box 4 is ticked here and not in the file: an open has to clear ticks as well as set them.
    f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(4)"))->setCheckState(Qt::Checked);
    answer = ui::MsgResult::No;
    apri(file(QStringLiteral("sea.vorn")));
    EXPECT_DOUBLE_EQ(riga.ResistivitaFlusso, 12000);
    EXPECT_EQ(riga.Assorbimento, fresca.Assorbimento);
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->text(),
              "Lana di roccia");
    EXPECT_EQ(f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))->checkState(), Qt::Checked);
    EXPECT_EQ(f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(4)"))->checkState(),
              Qt::Unchecked);
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->currentIndex(), 1);
}

TEST_F(ProjectWindow, CompositeRestoresPanelsAndClearsComponentsNotInTheFile) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    page.typeComponentCount(QStringLiteral("2"));
    page.typeComponentName(1, QStringLiteral("finestra"));
    page.typeComponentArea(1, QStringLiteral("2"));
    page.typeComponentName(2, QStringLiteral("bocchetta"));
    // A dash for the area marks a component without a surface. The checks after the open show what
    // follows from it: area locked, panel hidden, captions with Dn in place of Ri.
    page.typeComponentArea(2, QStringLiteral("-"));
    f.st.MassaComponenti[1] = 30.5F;
    page.pickAirTightness(1, 3);
    salva(file(QStringLiteral("facciata.vorn")));

    // A third component the file does not know, with a name and a mass: both must be gone after
    // the open, not wait there for the count to be raised again.
    page.typeComponentCount(QStringLiteral("3"));
    page.typeComponentName(3, QStringLiteral("porta"));
    f.st.MassaComponenti[3] = 50;
    f.st.MassaComponenti[1] = 0;
    answer = ui::MsgResult::No;
    apri(file(QStringLiteral("facciata.vorn")));
    EXPECT_EQ(page.componentCountShown().trimmed(), "2");
    EXPECT_FLOAT_EQ(f.st.MassaComponenti[1], 30.5F);
    EXPECT_EQ(f.classeTenutaAria(1), 3);
    EXPECT_TRUE(page.componentAreaEditable(1));
    EXPECT_FALSE(page.componentAreaEditable(2));
    EXPECT_FALSE(page.componentPanelShown(2));
    EXPECT_EQ(page.componentRatingCaption(2), "Dnew (dB)");
    EXPECT_EQ(page.componentBandCaption(2), "Dn [dB]");
    EXPECT_EQ(page.componentBandCaption(1), "Ri [dB]");
    EXPECT_TRUE(page.componentNameShown(3).isEmpty());
    EXPECT_EQ(f.st.MassaComponenti[3], 0);
}

// The "single numbers" box is 0/1 in the file; a 1 (and the 2 an earlier
// build wrote) opens ticked, never half-ticked.
TEST_F(ProjectWindow, CompositeSingleNumbersBoxIsZeroOrOne) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    const char* src = std::getenv("SUITE_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    answer = ui::MsgResult::No;
    // The saved composite wall with its box stored as an earlier build wrote it.
    QByteArray testo = bytes(QDir(QString::fromUtf8(src))
                                 .filePath(QStringLiteral("tests/vorn_project/fixtures/v3_composta.vorn")));
    const QByteArray casella = "\r\nParete composta\r\nParete composta\r\n 1 \r\n";
    // The run of lines must occur once; the replace below changes every match, so a second one
    // would alter some other part of the project.
    ASSERT_EQ(testo.count(casella), 1);
    testo.replace(casella, "\r\nParete composta\r\nParete composta\r\n 2 \r\n");
    const QString vecchio = file(QStringLiteral("composta_2.vorn"));
    {
        QFile out(vecchio);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(testo), testo.size());
    }
    const auto scritto = vorn::progetto::LeggiProgetto(bytes(vecchio));
    ASSERT_TRUE(scritto.has_value());
    // Proves that the 2 was planted in the right place: the reader takes it as the third state.
    // The window then shows a plain tick, and the next save writes a value that reads as Si.
    ASSERT_EQ(scritto->numeriUnici, vorn::progetto::Spunta::Grigia);
    apri(vecchio);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    const auto* semplificato = f.controllo<QCheckBox>(QStringLiteral("Check2"));
    ASSERT_NE(semplificato, nullptr);
    EXPECT_EQ(semplificato->checkState(), Qt::Checked);
    EXPECT_FALSE(semplificato->isTristate());
    const QString path = file(QStringLiteral("composta.vorn"));
    salva(path);
    const auto p = vorn::progetto::LeggiProgetto(bytes(path));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->numeriUnici, vorn::progetto::Spunta::Si);
    page.useSingleNumbers(false);
    salva(path);
    EXPECT_EQ(vorn::progetto::LeggiProgetto(bytes(path))->numeriUnici, vorn::progetto::Spunta::No);
}

TEST_F(ProjectWindow, OlderFileDoesNotKeepPairs6And7) {
    Form1& f = *form;
    // Stands for a previous project's label and value in a pair the older file lacks. After the
    // open the label is the program's own text and the value is empty.
    f.st.InfoProgetto[0][6] = QStringLiteral("etichetta vecchia");
    f.st.InfoProgetto[1][6] = QStringLiteral("valore vecchio");
    // Marked as saved so that the open asks nothing and `boxes` stays empty for the check below.
    f.st.ProgettoSalvato = true;
    const char* src = std::getenv("SUITE_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    apri(QDir(QString::fromUtf8(src))
             .filePath(QStringLiteral("tests/vorn_project/fixtures/v4_sea_laterizio.vorn")));
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(f.st.InfoProgetto[0][6], f.st.Messaggi(vorn::riga::kAllegatoNSigla));
    EXPECT_TRUE(f.st.InfoProgetto[1][6].isEmpty());
    EXPECT_EQ(f.st.InfoProgetto[1][5], "nota\r\ndue righe");
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Laterizio SEA");
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->text(), "2");
    // The one damping layer per row of the older file lands on check box k.
    EXPECT_EQ(f.controllo<QCheckBox>(QStringLiteral("ChecklMatSmorzanteSEA1(1)"))->checkState(), Qt::Checked);
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSmorzanteSEA1(1)"))->text(), "Gomma");
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->currentIndex(), 2);
    EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->text(), "70");
}

TEST_F(ProjectWindow, ProjectInformationWindow) {
    Form1& f = *form;
    f.st.InfoProgetto[1][5] = QStringLiteral("riga uno\r\nriga due");
    f.st.ProgettoSalvato = true;
    f.info_progetto_Click();
    // Form11 has no meta-object of its own: it is found by its name.
    auto shown = [&f]() -> Form11* {
        // Takes the visible one, because a window closed earlier may still hang under the main
        // form until its delete is handled. The cast relies on the object name alone.
        for (QWidget* c : f.findChildren<QWidget*>(QStringLiteral("Form11")))
            if (c->isVisible())
                return static_cast<Form11*>(c);
        return nullptr;
    };
    auto* w = shown();
    ASSERT_NE(w, nullptr);
    // These helpers capture the pointer `w` by reference, so when the window is opened a second
    // time and `w` is set again they reach into the new one.
    auto etichetta = [&w](int i) { return fixture::controlloDi<QLineEdit>(*w, "Text2", i); };
    auto valore = [&w](int i) { return fixture::controlloDi<QLineEdit>(*w, "Text1", i); };
    auto nota = [&w] { return fixture::controlloDi<QPlainTextEdit>(*w, "Text1", 5); };
    auto pulsante = [&w](int i) { return fixture::controlloDi<QPushButton>(*w, "Command1", i); };
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(etichetta(1)->text(), f.st.Messaggi(vorn::riga::kCliente));
    // The editor works with plain line feeds and the project with CR LF: converted on the way in
    // here, and back again by Ok below.
    EXPECT_EQ(nota()->toPlainText(), "riga uno\nriga due");
    fixture::screenshot(w, QStringLiteral("form11.png"));

    // Keys typed in the fixed labels are dropped; the others take them.
    for (QLineEdit* box : {etichetta(1), etichetta(0)}) {
        // Puts the cursor at the end with nothing selected, so an accepted key is appended and the
        // label reads its text plus x. The event goes straight to the box, with no need for focus.
        box->end(false);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(etichetta(1)->text(), f.st.Messaggi(vorn::riga::kCliente));
    EXPECT_EQ(etichetta(0)->text(), f.st.Messaggi(vorn::riga::kProgetto) + u'x');

    // "Annulla" writes nothing back.
    valore(0)->setText(QStringLiteral("annullato"));
    pulsante(0)->click();
    QApplication::processEvents();
    EXPECT_TRUE(f.st.InfoProgetto[1][0].isEmpty());
    EXPECT_TRUE(f.st.ProgettoSalvato);

    // "Ok" writes the pairs back and leaves the project to be saved.
    f.info_progetto_Click();
    QApplication::processEvents();
    w = shown();
    ASSERT_NE(w, nullptr);
    valore(0)->setText(QStringLiteral("Scuola"));
    nota()->setPlainText(QStringLiteral("a\nb\nc"));
    pulsante(1)->click();
    EXPECT_EQ(f.st.InfoProgetto[1][0], "Scuola");
    EXPECT_EQ(f.st.InfoProgetto[1][5], "a\r\nb\r\nc");
    EXPECT_FALSE(f.st.ProgettoSalvato);
}

} // namespace

namespace {

// Every golden project opened in the window and saved again keeps what the reader restores.
TEST_F(ProjectWindow, AValueThatDoesNotReadIsNamedToTheUser) {
    Form1& f = *form;
    const QString golden = QString::fromUtf8(std::getenv("SUITE_SOURCE_DIR")) +
                           QStringLiteral("/tests/vorn_project/golden/singola.vorn");
    QByteArray testo = bytes(golden);
    // The density of the first layer, line 30.
    const QByteArray densita = "\r\n 1 \r\n 1800 \r\n";
    // The description is 23 characters long and 6 bytes lie between it and the sought lines, so
    // this pins the match to the first layer, the one named Intonaco. A change in the golden file
    // fails here and not with a puzzling message later.
    ASSERT_EQ(testo.indexOf(densita), testo.indexOf("descrizione di Intonaco") + 23 + 6);
    // The value is swapped and the line breaks are kept, so the line number does not move and the
    // message can be expected to say 30.
    testo.replace(testo.indexOf(densita), densita.size(), "\r\n 1 \r\npesante\r\n");
    {
        QFile out(file(QStringLiteral("densita.vorn")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(testo);
    }
    f.st.ProgettoSalvato = true;
    boxes.clear();
    apri(file(QStringLiteral("densita.vorn")));
    ASSERT_EQ(boxes.size(), 1);
    // "Riga 30: Densità (kg/m³): "pesante" non è un valore valido", in the window's language.
    const QString motivo = f.st.Messaggi(vorn::riga::kMotivoCampo)
                               .replace(QStringLiteral("%1"), f.st.Messaggi(vorn::riga::kCampoDensita))
                               .replace(QStringLiteral("%2"), QStringLiteral("pesante"));
    EXPECT_TRUE(boxes[0].endsWith(f.st.Messaggi(vorn::riga::kRigaProgetto)
                                      .replace(QStringLiteral("%1"), QStringLiteral("30"))
                                      .replace(QStringLiteral("%2"), motivo)))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("pesante")));
    EXPECT_FALSE(f.st.Messaggi(vorn::riga::kCampoDensita).isEmpty());
}

// The file's coincidence frequency, surface mass and thermal lines are written
// from the records and never read back into them.
TEST_F(ProjectWindow, LinesTheWindowDoesNotRestoreLeaveTheRecordsAsTheyAre) {
    Form1& f = *form;
    const QString golden = QString::fromUtf8(std::getenv("SUITE_SOURCE_DIR")) +
                           QStringLiteral("/tests/vorn_project/golden/singola.vorn");
    f.st.ProgettoSalvato = true;
    apri(golden);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    const auto prima = f.st.sets.StratiParete1.row(1);
    QByteArray testo = bytes(golden);
    // Both values stand twice in the file; the replace changes both places, so whichever the
    // reader looked at would hold the new number.
    ASSERT_EQ(testo.count("\r\n 190.25 \r\n"), 2);
    ASSERT_EQ(testo.count("\r\n 0.125 \r\n"), 2);
    testo.replace("\r\n 190.25 \r\n", "\r\n 777 \r\n").replace("\r\n 0.125 \r\n", "\r\n 5.5 \r\n");
    {
        QFile out(file(QStringLiteral("altri.vorn")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(testo);
    }
    f.st.ProgettoSalvato = true;
    apri(file(QStringLiteral("altri.vorn")));
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    const auto dopo = f.st.sets.StratiParete1.row(1);
    EXPECT_EQ(dopo.NomeMateriale, "Intonaco");
    EXPECT_DOUBLE_EQ(dopo.Densita, 1800);
    EXPECT_DOUBLE_EQ(dopo.FrequenzaCoincidenza, prima.FrequenzaCoincidenza);
    EXPECT_DOUBLE_EQ(dopo.ResistenzaTermica, prima.ResistenzaTermica);
    EXPECT_NE(dopo.FrequenzaCoincidenza, 777);
}

TEST_F(ProjectWindow, EveryGoldenProjectSurvivesTheWindow) {
    using namespace vorn::progetto;
    const QDir golden(QString::fromUtf8(std::getenv("SUITE_SOURCE_DIR")) +
                      QStringLiteral("/tests/vorn_project/golden"));
    const QStringList names = golden.entryList({QStringLiteral("*.vorn")}, QDir::Files, QDir::Name);
    // An empty or mistyped folder would give no names and a test that passes without checking; the
    // minimum prevents that.
    ASSERT_GE(names.size(), 17);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        form->st.ProgettoSalvato = true;
        boxes.clear();
        apri(golden.filePath(name));
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        // Same name, but in the test's own folder: the save must not touch the golden file.
        const QString copy = file(name);
        salva(copy);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        const auto a = LeggiProgetto(bytes(golden.filePath(name)));
        const auto b = LeggiProgetto(bytes(copy));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->InfoProgetto, b->InfoProgetto);
        // The original's key goes through chiaveSezione first, since the copy is expected to carry
        // the key that function gives, not the original's own spelling.
        EXPECT_EQ(chiaveSezione(*a), b->TipoCalcoloElemento);
        EXPECT_EQ(a->SottotipoCalcolo, b->SottotipoCalcolo);
        const auto fam = famiglia(chiaveSezione(*a), a->SottotipoCalcolo);
        if (fam != Famiglia::Composta && fam != Famiglia::Rivestimento && fam != Famiglia::Nessuna) {
            // The same sides; written again with a point ("2,7" comes back "2.7").
            EXPECT_EQ(a->larghezza.valore(), b->larghezza.valore());
            EXPECT_EQ(a->altezza.valore(), b->altezza.valore());
            EXPECT_FALSE(b->altezza.testo().contains(u','));
        }
        // Folds a list of layers into text so that a mismatch prints name, thickness and density.
        // QString::number keeps six significant digits by default, so smaller differences pass.
        auto nomi = [](const auto& righe) {
            QStringList l;
            for (const auto& r : righe)
                l << r.r.NomeMateriale + u'|' + QString::number(r.r.Spessore) + u'|' +
                         QString::number(r.r.Densita);
            return l;
        };
        EXPECT_EQ(nomi(a->parete1), nomi(b->parete1));
        EXPECT_EQ(nomi(a->parete2), nomi(b->parete2));
        EXPECT_EQ(nomi(a->intercapedine), nomi(b->intercapedine));
        EXPECT_EQ(nomi(a->resilienti), nomi(b->resilienti));
        auto sea = [](const std::vector<RigaSEA>& righe) {
            QStringList l;
            for (const auto& r : righe) {
                l << r.strato.r.NomeMateriale + u'|' + QString::number(r.strato.r.Spessore);
                // A side without a layer becomes a dash, which keeps the positions: a layer that
                // moved from one side to the other gives a different list.
                for (const auto& lato : r.lati)
                    l << (lato ? lato->r.NomeMateriale + u'|' + QString::number(lato->r.Spessore)
                               : QStringLiteral("-"));
            }
            return l;
        };
        EXPECT_EQ(sea(a->sea1), sea(b->sea1));
        EXPECT_EQ(sea(a->sea2), sea(b->sea2));
        EXPECT_EQ(a->cavita, b->cavita);
        EXPECT_EQ(a->profonditaIntercapedine, b->profonditaIntercapedine);
        if (fam == Famiglia::Doppia && a->secondaDimensione) {
            EXPECT_EQ(a->secondaDimensione, b->secondaDimensione);
        }
        EXPECT_EQ(a->tipoIntercapedine, b->tipoIntercapedine);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(a->intercSEA.fibra[i].has_value(), b->intercSEA.fibra[i].has_value()) << i;
        for (std::size_t i = 0; i < 2; ++i) {
            // Stops here when presence differs, because the lines below reach into both optionals
            // after asking about the first alone.
            ASSERT_EQ(a->intercSEA.massa[i].has_value(), b->intercSEA.massa[i].has_value()) << i;
            if (a->intercSEA.massa[i]) {
                EXPECT_EQ(a->intercSEA.massa[i]->smorzante.has_value(),
                          b->intercSEA.massa[i]->smorzante.has_value());
            }
        }
        EXPECT_EQ(a->spessoreIntercSEA, b->spessoreIntercSEA);
        EXPECT_EQ(a->desolidarizza, b->desolidarizza);
        EXPECT_EQ(a->tipoAppendino, b->tipoAppendino);
        if (fam == Famiglia::Rivestimento || fam == Famiglia::Composta) {
            EXPECT_EQ(a->base.nome, b->base.nome);
            EXPECT_EQ(a->base.descrizione, b->base.descrizione);
            EXPECT_EQ(a->base.bande, b->base.bande);
            EXPECT_FLOAT_EQ(a->base.massa, b->base.massa);
        }
        if (fam == Famiglia::Composta) {
            EXPECT_EQ(a->numeriUnici, b->numeriUnici);
            // Equal sizes first: the loop indexes both lists with the count of the original.
            ASSERT_EQ(a->componenti.size(), b->componenti.size());
            for (std::size_t k = 0; k < a->componenti.size(); ++k) {
                EXPECT_EQ(a->componenti[k].nome, b->componenti[k].nome);
                EXPECT_EQ(a->componenti[k].area, b->componenti[k].area);
                EXPECT_EQ(a->componenti[k].bande, b->componenti[k].bande);
                EXPECT_FLOAT_EQ(a->componenti[k].massa, b->componenti[k].massa);
            }
            EXPECT_EQ(a->tenuta, b->tenuta);
        }
    }
}

} // namespace
