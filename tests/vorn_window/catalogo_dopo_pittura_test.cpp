// Vorn's start fills its lists of materials and stored elements once the window
// is painted: the window then is the one the start with the loader shows, its
// lists, texts and picture, and the pages made later get the same lists.

#include "pagine_differite.h"

#include "vorn/window/dialoghi/form_scelta_materiali.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace vorn::window;

namespace {

class CatalogoDopoLaPittura : public PagineDifferite {
protected:
    CatalogoDopoLaPittura() { risposta = ui::MsgResult::Ok; }
    void costruisciPrima(Form1&) override {}
    // The start of the program: no loader, the lists filled after the first paint.
    std::unique_ptr<CountingForm1> avviaDopoLaPittura(bool mostra = true) {
        FakeForm1Services* services = nullptr;
        auto f = makeForm1(services);
        services->onProjectFile = [this](bool) { return progetto; };
        services->onLoader = [this](FormLoaderIniziale&) { ++loader; };
        f->Form_LoadDopoLaPittura();
        if (mostra) {
            f->show();
            QApplication::processEvents();
            QApplication::processEvents();
        }
        return f;
    }
    // The start with the loader, as the tests' windows start; the boxes it showed.
    std::unique_ptr<CountingForm1> avviaColLoader(QStringList& mostrati) {
        FakeForm1Services* services = nullptr;
        auto f = makeForm1(services);
        services->onProjectFile = [this](bool) { return progetto; };
        f->Form_Load();
        f->show();
        QApplication::processEvents();
        mostrati = std::exchange(boxes, {});
        return f;
    }
    int loader = 0;
};

void alberi(const QTreeWidgetItem* voce, const QString& prefisso, QStringList& righe) {
    for (int i = 0; i < voce->childCount(); ++i) {
        righe << prefisso + voce->child(i)->text(0);
        alberi(voce->child(i), prefisso + u'>', righe);
    }
}

// What each control of `w` shows, one line per control, in the order they were made.
QStringList stato(const QWidget& w) {
    QStringList righe;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        QString riga = QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName() + u' ' +
                       (c->isVisibleTo(&w) ? u'v' : u'h') + u' ';
        if (const auto* combo = qobject_cast<const QComboBox*>(c)) {
            riga += combo->currentText() + u'|';
            for (int i = 0; i < combo->count(); ++i)
                riga += combo->itemText(i) + u';';
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(c)) {
            riga += edit->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(c)) {
            riga += label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(c)) {
            riga += button->text() + (button->isChecked() ? u'x' : u'-');
        } else if (const auto* lista = qobject_cast<const QListWidget*>(c)) {
            for (int i = 0; i < lista->count(); ++i)
                riga += lista->item(i)->text() + u';';
        } else if (const auto* albero = qobject_cast<const QTreeWidget*>(c)) {
            QStringList voci;
            alberi(albero->invisibleRootItem(), QString(), voci);
            riga += voci.join(u';');
        }
        righe << riga;
    }
    return righe;
}

QStringList statoIntero(const Form1& f) {
    return stato(f) + stato(*f.formSceltaMateriali());
}

} // namespace

// Until the window is painted the lists wait: the material list is not made, and
// made when asked for it holds its three roots alone.
TEST_F(CatalogoDopoLaPittura, NothingIsReadBeforeTheWindowIsPainted) {
    prepara(QStringLiteral("Italiano"));
    auto f = avviaDopoLaPittura(false);
    QApplication::processEvents();
    const auto listeMateriali = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += dynamic_cast<FormSceltaMateriali*>(w) != nullptr;
        return n;
    };
    EXPECT_EQ(listeMateriali(), 0);
    const auto* albero = f->formSceltaMateriali()->findChild<QTreeWidget*>();
    ASSERT_NE(albero, nullptr);
    ASSERT_EQ(albero->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(albero->topLevelItem(i)->childCount(), 0) << i;
    f->show();
    QApplication::processEvents();
    QApplication::processEvents();
    int materiali = 0;
    for (int i = 0; i < 3; ++i)
        materiali += albero->topLevelItem(i)->childCount();
    EXPECT_GT(materiali, 0);
    EXPECT_EQ(loader, 0); // no loader window in front of the painted one
}

// Once up, the window is the one the start with the loader shows, in both languages;
// so are the pages an element kind makes afterwards.
TEST_F(CatalogoDopoLaPittura, TheWindowIsTheOneTheLoaderShows) {
    for (const char* lingua : {"Italiano", "English"}) {
        SCOPED_TRACE(lingua);
        prepara(QString::fromLatin1(lingua));
        QStringList boxPrima;
        auto prima = avviaColLoader(boxPrima);
        auto dopo = avviaDopoLaPittura();
        // The same notices, the fixture's catalogue naming a material it leaves out among them.
        EXPECT_EQ(std::exchange(boxes, {}), boxPrima);
        EXPECT_EQ(dopo->size(), prima->size());
        const QStringList attesi = statoIntero(*prima);
        ASSERT_GT(attesi.size(), 100);
        EXPECT_EQ(statoIntero(*dopo), attesi);
        EXPECT_EQ(dopo->grab().toImage(), prima->grab().toImage());
        EXPECT_EQ(dopo->calcoloSpessoreRuns, prima->calcoloSpessoreRuns);
        for (Form1* f : {static_cast<Form1*>(prima.get()), static_cast<Form1*>(dopo.get())}) {
            f->TIPO_PARETE_DOPPIA_Click(0);
            QApplication::processEvents();
        }
        EXPECT_EQ(statoIntero(*dopo), statoIntero(*prima));
        EXPECT_EQ(dopo->grab().toImage(), prima->grab().toImage());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    }
}

// The toolbar's pictures, read on a second thread while the window makes its controls,
// are on its buttons once it is made: each the picture of the program folder.
TEST_F(CatalogoDopoLaPittura, TheToolbarShowsThePicturesOfTheProgramFolder) {
    prepara(QStringLiteral("Italiano"));
    const QDir spediti(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine/icone"));
    ASSERT_GE(QDir(spediti.filePath(QStringLiteral("toolbar"))).entryList(QDir::Files).size(), 18);
    const QString cartella = data->programFolder() + QStringLiteral("/immagine/icone/toolbar");
    ASSERT_TRUE(QDir().mkpath(cartella));
    for (const QString& nome : QDir(spediti.filePath(QStringLiteral("toolbar"))).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(spediti.filePath(QStringLiteral("toolbar/") + nome), cartella + u'/' + nome));
    auto f = avviaDopoLaPittura(false);
    const std::pair<int, const char*> pulsanti[] = {
        {1, "Apri"}, {2, "Salva"}, {11, "Calcola"}, {17, "PareteSingola"}, {23, "Esci"}};
    for (const auto& [indice, nome] : pulsanti) {
        SCOPED_TRACE(nome);
        const QIcon icona = f->barra()[indice]->icon();
        ASSERT_FALSE(icona.isNull());
        const QImage atteso(cartella + QStringLiteral("/%1.png").arg(QLatin1String(nome)));
        ASSERT_FALSE(atteso.isNull());
        EXPECT_EQ(icona.pixmap(atteso.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                  atteso.convertToFormat(QImage::Format_ARGB32));
    }
}
