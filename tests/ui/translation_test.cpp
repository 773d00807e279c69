/*
 * Checks the choice of language, the lookup of texts, live patches and number formats, and ends
 * with a scan of the shipped files. A later table wins over an earlier one, English fills what the
 * chosen language lacks, and a key without a text stands for itself. Tests add small resources of
 * their own, which have to be in place before the language is chosen or a patch is read.
 */
#include "ui/translation/translation.h"

#include <regex>
#include <set>

#include "core/brasken_global.h"
#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "platform/desktop/folders.h"
#include "support/ui_test.h"

namespace kerfu {
namespace {

namespace fs = std::filesystem;

using TranslationTest = UITest;

TEST_F(TranslationTest, ChoosesAValidLanguageOrEnglish) {
    EXPECT_EQ(Translation::ChooseLanguage("de_AT"), "de");
    EXPECT_EQ(Translation::ChooseLanguage("pt_BR"), "en");

    AddResource("ValidLanguages.txt", "en,pt-PT,zh-CN,zh-TW,no,nl, fr");
    // nl, zh and fr come without a region and all give en, though nl stands in the list as it is.
    // pt_BR settles for pt-PT, and nb_NO becomes no.
    for (const auto& [system, code] : {std::pair("pt_BR", "pt-PT"),
                                       {"nl", "en"},
                                       {"zh", "en"},
                                       {"zh_CN", "zh-CN"},
                                       {"zh_TW", "zh-TW"},
                                       {"nb_NO", "no"},
                                       {"fr", "en"},
                                       {"", "en"}}) {
        EXPECT_EQ(Translation::ChooseLanguage(system), code) << system;
    }
}

class FrenchTest : public GameTest {
public:
    FrenchTest() {
        // The tests call BraskenGlobal::Create() themselves, so the language and the extra tables
        // are in place before the app starts.
        device.language = "fr_FR";
        Resources::AddRoot(InstallationFolder() / "test-resources/TranslationTest");
    }
};

TEST_F(FrenchTest, LaterTablesOverrideAndEnglishFillsGaps) {
    BraskenGlobal::Create();
    EXPECT_EQ(Translation::Get("layered"), "partagé");
    EXPECT_EQ(Translation::Str("t9n:popup.yes"), "Oui");
    EXPECT_EQ(Translation::Str("popup.yes"), "popup.yes");
    EXPECT_EQ(Translation::Get("englishOnly"), "English");
    // Has asks about the chosen language alone, while Get also falls back to English.
    EXPECT_FALSE(Translation::Has("englishOnly"));
    EXPECT_EQ(Translation::Get("notAText"), "notAText");
    EXPECT_EQ(Translation::Format("{0:N1} m", 1234.5), "1\u00A0234,5 m");
}

TEST_F(FrenchTest, LabelsWaitForTheAppAndScaleTheirFont) {
    auto* label = Spawn(R"({"Label": {"size": 25}, "TranslationFontSize": {"scale": 0.8},
                            "TranslationText": {"key": "layered", "textCase": "Upper"}})")
                      ->Get<Label>();
    Time::SetScale(0);
    Frames(3);
    BraskenGlobal::Create();
    RunFor(0.12f);
    EXPECT_EQ(label->Text(), "PARTAGÉ");
    // 25 times the scale of 0.8. The time scale is 0 throughout, so neither text nor size may
    // depend on scaled time.
    EXPECT_EQ(label->FontSize(), 20);
}

TEST_F(TranslationTest, APatchChangesALiveLabelOnce) {
    AddResource("manifest.json", R"({"Tables": ["res:first", "", 7, "res:junk", "res:second"]})");
    AddResource("first/en.json", R"({"popup.yes": "Aye", "popup.no": null})");
    AddResource("junk/en.json", "[");
    AddResource("second/en.json", R"({"popup.yes": "Sure"})");
    auto* label = Add(R"({"Label": {}, "TranslationText": {"key": "popup.yes"}})")->Get<Label>();
    Frames();
    int updates = 0;
    const auto counting = Translation::onUpdateTranslationTable.Subscribe([&] { ++updates; });

    // The empty entry, the number and the broken file are skipped. Sure wins over Aye as the later
    // table, and the null leaves the existing No.
    Translation::PatchFrom("res:manifest.json");
    Frames(10);
    EXPECT_EQ(label->Text(), "Sure");
    EXPECT_EQ(Translation::Get("popup.no"), "No");

    // The first manifest brings the same text again and the other two are malformed, so none of
    // them may raise the event a second time.
    for (const char* manifest : {R"({"Tables": ["res:second"]})", R"({"Tables": 1})", "[]"}) {
        AddResource("manifest.json", manifest);
        Translation::PatchFrom("res:manifest.json");
        Frames(10);
    }
    EXPECT_EQ(updates, 1);
}

TEST(CompositeFormat, FillsItemsAndLeavesNonsenseAlone) {
    const FormatArgument arguments[] = {"é", 7, -1234567.891, -0.2};
    // Width counts characters, so é gets two spaces although it takes two bytes. Rounding -0.2
    // with F0 gives 0 without a sign, and items with an unknown index, an unknown format or an
    // excessive width are copied as they stand.
    for (const auto& [pattern, text] :
         {std::pair("{1}{0}{{{1:00}}}", "7é{07}"),
          {"{2:N0} {2:F2}", "-1,234,568 -1234567.89"},
          {"{0,3}|{1,-2}|{1:D3}", "  é|7 |007"},
          {"{3:F0} {3} {3:0.##}", "0 -0.2 -0.2"},
          {"{9} {-1} {x} {} {1:Q} {1,9999999} } {1", "{9} {-1} {x} {} {1:Q} {1,9999999} } {1"}}) {
        EXPECT_EQ(CompositeFormat(pattern, arguments), text);
    }
}

/// The keys that are spelled out in the files below `folder`.
std::set<std::string> KeysNamedIn(const fs::path& folder) {
    // The lookahead at the end leaves out literals that are joined to something with +, since they
    // hold just a part of the key.
    const std::regex use(
        R"re((?:Translation::(?:Get|Format)\(\s*"|"t9n:|"TranslationText"\s*:\s*\{[^}]*"key"\s*:\s*")([\w.-]*\w)"(?!\s*\+))re");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string text = entry.is_regular_file() ? ReadTextFile(entry).value() : "";
        // Files with neither word are passed over before the regex runs, as are folders, whose
        // text is empty here.
        if (text.find("Translation") == text.npos && text.find("t9n:") == text.npos) continue;
        for (std::sregex_iterator match(text.begin(), text.end(), use), end; match != end;
             ++match) {
            keys.insert((*match)[1]);
        }
    }
    return keys;
}

// The brace and the first digit are kept, so {0:N1} and {0} are equal, and a set ignores order and
// repeats: a translation may move an item but not lose it.
std::set<std::string> ItemsOf(const std::string& pattern) {
    static const std::regex ITEM(R"(\{\d)");
    return {std::sregex_token_iterator(pattern.begin(), pattern.end(), ITEM), {}};
}

TEST_F(TranslationTest, EveryShippedLanguageHasEveryKey) {
    const fs::path resources = fs::canonical(InstallationFolder() / "resources");
    std::set<std::string> keys = KeysNamedIn(resources);
    keys.merge(KeysNamedIn(resources / "../src"));
    ASSERT_FALSE(keys.empty());
    std::map<std::string, Translation::Table> tables;
    for (const std::string& language : Translation::GetValidLanguages()) {
        tables[language] = Translation::LoadTranslationTable(language);
        for (const auto& [key, text] : tables[language]) keys.insert(key);
    }
    ASSERT_EQ(tables.size(), 4u);
    for (auto& [language, table] : tables) {
        for (const std::string& key : keys) {
            // A missing key is added with an empty text by table[key], which this check then
            // reports.
            EXPECT_FALSE(table[key].empty()) << language << " lacks " << key;
            EXPECT_EQ(ItemsOf(table[key]), ItemsOf(tables["en"][key])) << language << ": " << key;
        }
    }
}

}  // namespace
}  // namespace kerfu
