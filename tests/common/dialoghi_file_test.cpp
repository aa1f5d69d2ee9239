// Where the programs' file dialogs start.

#include "common/dialoghi_file.h"

#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ZumaroCommonModule;

// Fault mended: the dialogs started in the folder the process was started in (the program folder).
TEST(DialoghiFile, StartInTheDocumentsFolderThenWhereTheUserLastWas) {
    const QString documenti = CartellaDocumenti();
    const QString prima = QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
    QTemporaryDir altrove;
    ASSERT_TRUE(altrove.isValid());
    ASSERT_TRUE(QDir::setCurrent(altrove.path()));
    EXPECT_EQ(CartellaDialogo(), prima);

    QTemporaryDir progetti;
    ASSERT_TRUE(progetti.isValid());
    RicordaCartellaDialogo(progetti.filePath(QStringLiteral("casa.pirn")));
    EXPECT_EQ(CartellaDialogo(), QFileInfo(progetti.path()).absoluteFilePath());
    // A cancelled dialog leaves the last folder.
    RicordaCartellaDialogo(QString());
    EXPECT_EQ(CartellaDialogo(), QFileInfo(progetti.path()).absoluteFilePath());
    // A last folder removed since: back to Documents.
    const QString via = progetti.path();
    progetti.remove();
    ASSERT_FALSE(QFileInfo(via).exists());
    EXPECT_EQ(CartellaDialogo(), prima);
}
