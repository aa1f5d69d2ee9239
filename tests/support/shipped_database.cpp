#include "tests/support/shipped_database.h"

#include "tools/builder.h"

#include <QFileInfo>

#include <stdexcept>

namespace testsupport {

namespace {

QVector<datagen::TableSource> sources(const QStringList& tsvFiles) {
    QVector<datagen::TableSource> out;
    for (const QString& file : tsvFiles)
        out.push_back({QFileInfo(file).completeBaseName(), file});
    return out;
}

void build(const datagen::DatabaseRecipe& recipe) {
    if (const auto built = datagen::buildDatabase(recipe); !built)
        throw std::runtime_error(built.error().toStdString());
}

QString schemaOf(const QString& name) {
    return sourcePath(QStringLiteral("data/databases/%1/schema.sql").arg(name));
}

} // namespace

QString sourcePath(const QString& relative) {
    const QString root = qEnvironmentVariable("SUITE_SOURCE_DIR");
    if (root.isEmpty())
        throw std::runtime_error("SUITE_SOURCE_DIR is not set (CTest sets it)");
    return root + u'/' + relative;
}

void buildShippedDatabase(const QString& output, const QString& name, const QStringList& tsvFiles) {
    datagen::DatabaseRecipe recipe;
    recipe.output = output;
    recipe.schemaPath = schemaOf(name);
    recipe.rows = sources(tsvFiles);
    build(recipe);
}

void buildCollection(const QString& output, const QString& layoutTable, const QString& name) {
    datagen::DatabaseRecipe recipe;
    recipe.output = output;
    recipe.schemaPath = schemaOf(QStringLiteral("Database_sperimentale"));
    recipe.layoutTable = layoutTable;
    recipe.layoutAs = name;
    build(recipe);
}

void buildMessageDatabase(const QString& output, const QStringList& tsvFiles) {
    datagen::DatabaseRecipe recipe;
    recipe.output = output;
    recipe.messageTables = sources(tsvFiles);
    build(recipe);
}

} // namespace testsupport
