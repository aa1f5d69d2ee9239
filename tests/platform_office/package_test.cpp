#include "checks.h"

#include "platform/office/package.h"

#include <gtest/gtest.h>

using office::Package;

namespace {

TEST(OfficePackage, RelationshipTargetsResolveAgainstTheirSource) {
    struct Case {
        const char* source;
        const char* target;
        const char* part;
    };
    for (const Case& c :
         {Case{"", "word/document.xml", "word/document.xml"},
          Case{"word/document.xml", "media/a.png", "word/media/a.png"},
          Case{"xl/worksheets/sheet1.xml", "../drawings/drawing1.xml", "xl/drawings/drawing1.xml"},
          Case{"xl/workbook.xml", "/xl/styles.xml", "xl/styles.xml"},
          Case{"xl/workbook.xml", "./worksheets/../styles.xml", "xl/styles.xml"},
          Case{"a.xml", "../../../etc/passwd", "etc/passwd"}})
        EXPECT_EQ(Package::resolveTarget(c.source, c.target), c.part) << c.source << " + " << c.target;
    EXPECT_EQ(Package::relsName("word/document.xml"), "word/_rels/document.xml.rels");
    EXPECT_EQ(Package::relsName(""), "_rels/.rels");
}

TEST(OfficePackage, PartsSurviveARoundTripAndNewRelationshipsGetFreshIds) {
    auto package = Package::fromFile(officetest::fixture("fixture.docx"));
    ASSERT_TRUE(package);
    auto id = package->addRelationship("word/document.xml", "urn:test", "media/x.png");
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, "rId2"); // rId1 and rId3 are the template's
    package->putBytes("word/media/x.png", std::string("\x89PNG\r\n\x1a\n\0binary", 15));
    ASSERT_TRUE(package->ensureDefaultContentType("png", "image/png"));
    ASSERT_TRUE(package->ensureDefaultContentType("PNG", "image/png")); // once is enough
    auto bytes = package->toBytes();
    ASSERT_TRUE(bytes);
    auto again = Package::fromBytes(*bytes);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->names().front(), "[Content_Types].xml");
    const auto path = officetest::outputDir() / "roundtrip.docx";
    ASSERT_TRUE(package->save(path));
    EXPECT_TRUE(officetest::packageProblems(path).empty());
    officetest::expectInPdf(path, {"Key in cell: [CELL_KEY]"});
    auto types = again->xml("[Content_Types].xml");
    ASSERT_TRUE(types);
    int png = 0;
    for (pugi::xml_node node : (*types)->document_element().children("Default"))
        png += std::string(node.attribute("Extension").value()) == "png";
    EXPECT_EQ(png, 1);
}

TEST(OfficePackage, DamagedFilesAreRefusedWithAReason) {
    EXPECT_FALSE(Package::fromBytes(""));
    EXPECT_FALSE(Package::fromBytes("PK"));
    auto package = Package::fromFile(officetest::fixture("fixture.docx"));
    ASSERT_TRUE(package);
    auto bytes = package->toBytes();
    ASSERT_TRUE(bytes);
    // A cut file and a flipped byte inside a compressed part.
    EXPECT_FALSE(Package::fromBytes(std::string_view(*bytes).substr(0, bytes->size() / 2)));
    std::string flipped = *bytes;
    flipped[flipped.size() / 3] ^= 0x55;
    auto damaged = Package::fromBytes(flipped);
    if (damaged) { // the flip may land in a part that is read only later
        for (const auto& name : damaged->names())
            (void)damaged->xml(name);
    }
    Package empty;
    empty.putBytes("word/document.xml", "<x/>");
    auto noTypes = empty.toBytes();
    ASSERT_TRUE(noTypes);
    auto refused = Package::fromBytes(*noTypes);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find("content types"), std::string::npos);
}

} // namespace
