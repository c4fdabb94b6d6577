/*
 * Checks how files are found, how XML is parsed and how zip archives are read. The folders and
 * search paths belong to the whole process, so the two lookup tests set them first, each with
 * temporary folders of its own. The XML tests mostly work on texts in memory. The zip test writes
 * archives with minizip, damages some of them and reads them back through ZipReader.
 */
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <tinyxml.h>

#include "base/files.h"
#include "engine/files/file_system.h"
#include "engine/files/xml.h"
#include "engine/files/zip_reader.h"
#include "support/common/log_capture.h"
#include "support/common/paths.h"

namespace engine {
namespace {

TEST(Files, APackOverridesResourcesWhichOverrideTheAssets) {
    const TempFolder assets;
    const TempFolder writable;
    files::setFolders(assets.path(), writable.path());
    assets.write("a.txt", "asset");
    EXPECT_EQ(files::read("a.txt"), "asset");
    writable.write("Resources/a.txt", "download");
    EXPECT_EQ(files::read("a.txt"), "download");

    const std::string inPack = writable.write("pack/a.txt", "pack");
    std::vector<std::string> paths = files::searchPaths();
    // Put in front, the pack wins over both the download and the asset. Its path is given without
    // a closing slash and comes back with one.
    paths.insert(paths.begin(), writable.path() + "pack");
    files::setSearchPaths(paths);
    EXPECT_EQ(files::fullPath("a.txt"), inPack);
    EXPECT_EQ(files::searchPaths().front(), writable.path() + "pack/");

    // With no paths given, the assets folder alone is searched: the answer is "asset", though the
    // download still lies in Resources.
    files::setSearchPaths({});
    EXPECT_EQ(files::read("a.txt"), "asset");
    // A full path is found without any search path. An empty name and a folder do not count as
    // existing files.
    EXPECT_TRUE(files::exists(inPack));
    EXPECT_FALSE(files::exists("b.txt") || files::exists("") || files::exists(assets.path()));
}

// A screen's build keeps the answers it started with; the next one sees a picture unpacked meanwhile.
TEST(Files, SameAnswersHoldOnlyWhileOneLives) {
    const TempFolder assets;
    const TempFolder writable;
    files::setFolders(assets.path(), writable.path());
    const std::string inAssets = assets.write("a.png", "asset");
    std::string inResources;
    std::string scratch;
    // 0 means that no SameAnswers is alive.
    EXPECT_EQ(files::SameAnswers::current(), 0U);
    uint64_t answers = 0;
    {
        const files::SameAnswers building;
        answers = files::SameAnswers::current();
        EXPECT_NE(answers, 0U);
        EXPECT_EQ(files::fullPath("a.png"), inAssets);
        // A kept answer is handed out where it is kept.
        const std::string& kept = files::fullPath("a.png", scratch);
        EXPECT_EQ(kept, inAssets);
        EXPECT_NE(&kept, &scratch);
        // From here on a fresh lookup would find this file first, so every assets path below is a
        // kept answer.
        inResources = writable.write("Resources/a.png", "download");
        {
            // Shares the answers and the number of the outer one, and its end must not end them.
            const files::SameAnswers nested;
            EXPECT_EQ(files::fullPath("a.png"), inAssets);
            EXPECT_EQ(files::SameAnswers::current(), answers);
        }
        EXPECT_EQ(files::fullPath("a.png"), inAssets);
        // A file found nowhere still gets a path, the one in the assets folder.
        EXPECT_EQ(files::fullPath("b.png"), assets.path() + "b.png");
        EXPECT_EQ(files::SameAnswers::current(), answers);
    }
    EXPECT_EQ(files::SameAnswers::current(), 0U);
    EXPECT_EQ(files::fullPath("a.png"), inResources);
    // With nothing kept, the answer is written to the caller's string and the result refers to
    // that, so the string has to outlive the reference.
    EXPECT_EQ(&files::fullPath("a.png", scratch), &scratch);
    EXPECT_EQ(scratch, inResources);
    const files::SameAnswers next;
    EXPECT_EQ(files::fullPath("a.png"), inResources);
    EXPECT_NE(files::SameAnswers::current(), answers);

    // New search paths give new answers at once.
    answers = files::SameAnswers::current();
    files::setSearchPaths({});
    EXPECT_EQ(files::fullPath("a.png"), inAssets);
    EXPECT_NE(files::SameAnswers::current(), answers);
    // Not 0, since next is still alive: its kept answers were replaced, not ended.
    EXPECT_NE(files::SameAnswers::current(), 0U);
}

TEST(Xml, ReadsSeveralTopLevelElementsInEitherCharset) {
    // The second word is not valid UTF-8. Its bytes must come back as they are, neither converted
    // nor refused.
    for (const std::string word : {"中", "\xB0\xE0"}) {
        TiXmlDocument document;
        ASSERT_TRUE(parseXml("\xEF\xBB\xBF<?xml version='1.0'?><!-- <x> --><a/><b v=\"" + word + "\"/>", document));
        EXPECT_EQ(document.FirstChildElement()->NextSiblingElement()->Attribute("v"), word);
    }
}

TEST(Xml, ADamagedTextGivesNoElements) {
    std::string deep;
    for (int level = 0; level < 100000; ++level) {
        // A closing mark inside a value and a closing tag inside a comment: a depth check that
        // merely searched the text for these would take each level for closed and let all 100,000
        // through to the parser.
        deep += "<a v='/>'><!-- </a> -->";
    }
    for (const std::string& text : {std::string(), std::string("<a/><b>"), std::string("<a v=\"\xE4"), deep}) {
        TiXmlDocument document;
        EXPECT_FALSE(parseXml(text, document)) << text.substr(0, 20);
        // Elements read before the damage, such as the a in "<a/><b>", must be gone as well.
        EXPECT_EQ(document.FirstChildElement(), nullptr);
    }
    const LogCapture log;
    TiXmlDocument document;
    EXPECT_FALSE(loadXml("missing.xml", document));
    EXPECT_TRUE(log.contains("missing.xml"));
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// Method 0 stores the bytes as they are, which lets a test change one of them in the finished
// file. The level of 6 matters for deflating only.
void writeZip(const std::string& path, const Entries& entries, int method) {
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, method ? 6 : 0);
        zipWriteInFileInZip(archive, content.data(), content.size());
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

// The entries up to the first that cannot be read.
Entries readZip(const std::string& path) {
    Entries entries;
    ZipReader reader = ZipReader::open(path).value();
    while (const std::optional<ZipReader::Entry> entry = reader.nextEntry()) {
        std::string content;
        // Appends block by block. An entry that turns out to be damaged ends the loop and is left
        // out, even if part of its content had arrived.
        if (!reader.readEntry([&content](std::string_view block) { return !content.append(block).empty(); })) {
            break;
        }
        entries.emplace_back(entry->name, content);
    }
    return entries;
}

TEST(ZipReader, ReadsEntriesAndNoticesDamage) {
    const TempFolder folder;
    const std::string path = folder.path() + "pack.zip";
    const Entries entries = {{"tiles/", ""}, {"tiles/list.xml", std::string(20000, 'x')}};
    writeZip(path, entries, Z_DEFLATED);
    EXPECT_EQ(readZip(path), entries);

    writeZip(path, entries, 0);
    std::string bytes = *readFile(path);
    // The middle of the file lies within the 20,000 stored letters, so the archive's structure
    // stays whole and only the checksum shows the change. The folder entry before it still reads,
    // hence 1.
    bytes[bytes.size() / 2] = 'y';
    EXPECT_EQ(readZip(folder.write("flipped.zip", bytes)).size(), 1U);
    // A zip keeps its directory at the end, so without it the archive does not even open.
    EXPECT_FALSE(ZipReader::open(folder.write("cut.zip", bytes.substr(0, 1000))));

    writeZip(path, {{std::string(513, 'n'), "a name that is too long"}}, 0);
    EXPECT_TRUE(readZip(path).empty());
}

}  // namespace
}  // namespace engine
