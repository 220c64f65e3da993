/*
 * Tests the authored field types and attribute marks, mostly by reading JSON through a test
 * engine. EFruit, Basket and Hamper supply an enum, a marked class and a class that inherits those
 * marks. The Authoring fixture writes each JSON snippet to an asset and reads it back as the
 * requested type, so a test covers parsing as well as later access and logged warnings.
 */
#include "engine/Assets/Read.h"
#include "quoreditor/Attributes/Marks.h"
#include "quoreditor/EnumDict/EnumDict.h"
#include "quoreditor/Nullables/NullableField.h"
#include "quoreditor/SafeEnum/SafeEnum.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace QuorEditor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

enum class EFruit { Apple, Pear, Plum };
CORE_ENUM(EFruit, Apple, Pear, Plum)

struct Basket {
    std::vector<int> Counts;
    std::string Favourite;

    // Counts carries two marks of different kinds, so a lookup needs both the field name and the
    // mark type.
    CORE_FIELDS(Basket, Counts, Favourite)
    QUOR_MARKS(Basket, Mark("Counts", ArrayByEnumAttribute::Of<EFruit>()), Mark("Counts", TableArrayAttribute{{1, 3}}),
               Mark("Favourite", StringFromEnumAttribute{Core::TypeId::Of<EFruit>()}))
};

class Hamper : public Basket {
    float _weight = 0;

    CORE_DERIVED_FIELDS(Hamper, Basket, _weight)
    QUOR_MARKS(Hamper, Mark("_weight", InfoAttribute{"In grams"}))
};

class Authoring : public testing::Test {
protected:
    // Wraps the snippet as the "value" member of an asset, so bare scalars work too: 7 becomes
    // {"value": 7}. The counter gives each call its own file name, so several loads in one test
    // don't overwrite each other.
    template <class T>
    T Load(std::string_view json) {
        const std::string name = fmt::format("value{}", ++_fileCount);
        Game.WriteAsset(name + ".json", fmt::format(R"({{"value": {}}})", json));
        return Loom::ReadAs<T>(Game->Assets().Data(name)["value"]);
    }

    Testing::TestEngine Game;

private:
    int _fileCount = 0;
};

TEST(Marks, AreFoundByFieldAndKindWithTheInheritedOnes) {
    EXPECT_THAT((FindMark<ArrayByEnumAttribute, Hamper>("Counts").value().Names), ElementsAre("Apple", "Pear", "Plum"));
    EXPECT_THAT((FindMark<TableArrayAttribute, Basket>("Counts").value().RowRatio), ElementsAre(1, 3));
    EXPECT_EQ((FindMark<InfoAttribute, Hamper>("_weight").value().Text), "In grams");
    EXPECT_FALSE((FindMark<InfoAttribute, Hamper>("Counts")));

    std::vector<std::string_view> marked;
    ForEachMark<Hamper>([&](std::string_view field, const auto&) { marked.push_back(field); });
    // Counts appears once per mark, and the inherited marks come before Hamper's own.
    EXPECT_THAT(marked, ElementsAre("Counts", "Counts", "Favourite", "_weight"));

    // The mark names Count but the field is Counts, so the check must answer false.
    EXPECT_FALSE(Detail::ListsAll<Basket>(std::tuple(Mark("Count", DisabledAttribute()))));
}

TEST_F(Authoring, SafeEnumReadsAnUnknownNameAsZeroAndWarnsEveryTime) {
    EXPECT_EQ(Load<SafeEnum<EFruit>>(R"("Plum")"), SafeEnum(EFruit::Plum));

    // Names are case-sensitive: "plum" is not Plum, so reads fall back to Apple, the zero
    // enumerator, while the authored text is kept.
    auto fruit = Load<SafeEnum<EFruit>>(R"("plum")");
    EXPECT_FALSE(fruit.IsValid());
    EXPECT_EQ(fruit.Val(), EFruit::Apple);
    EXPECT_EQ(static_cast<EFruit>(fruit), EFruit::Apple);
    EXPECT_EQ(fruit.BackingStr(), "plum");

    fruit.SetVal(EFruit::Pear);
    EXPECT_EQ(fruit.Val(), EFruit::Pear);
    EXPECT_EQ(fruit.ToString(), "Pear");
    const std::string warning = "[quor_editor] parsing failed, backing str: (plum)";
    // Two entries match the two conversions to EFruit made while the text was unknown. Warning
    // only once per object would break this.
    EXPECT_THAT(Game.Logged(Loom::ELogSeverity::Warning), ElementsAre(warning, warning));
}

TEST_F(Authoring, NullableFieldHasAValueOnlyWhenAuthoredWithOne) {
    EXPECT_EQ(Load<NullableField<int>>(R"({"_hasValue": true, "_value": 7})").Value(), 7);

    auto off = Load<NullableField<int>>(R"({"_value": 7})");
    // Setting a value does not switch the field on: _hasValue was not authored, so Value still
    // throws.
    off.SetValue(8);
    EXPECT_THAT([&] { off.Value(); }, ThrowsMessage<Core::NullError>(HasSubstr("_hasValue is false")));
}

TEST_F(Authoring, EnumDictPairsItsArrays) {
    using Prices = EnumDict<EFruit, int>;
    // Pairs are matched by index and come out in enumerator order. A repeated key keeps its last
    // value, so Plum goes from 1 to 3.
    EXPECT_THAT(Load<Prices>(R"({"_keys": ["Plum", "Apple", "Plum"], "_values": [1, 2, 3]})"),
                ElementsAre(Pair(EFruit::Apple, 2), Pair(EFruit::Plum, 3)));
    // The keys drive the pairing: a value without a key is ignored, while a key without a value
    // throws.
    EXPECT_TRUE(Load<Prices>(R"({"_values": [1]})").empty());
    EXPECT_THROW(Load<Prices>(R"({"_keys": ["Plum", "Apple"], "_values": [1]})"), Core::IndexError);
}

TEST(EditorScreenshoter, StaysOnlyInTheEditor) {
    for (bool isEditor : {false, true}) {
        Testing::TestEngine game([&](Loom::EngineSetup& setup) { setup.Device.IsEditor = isEditor; });
        const Core::Ref<Loom::SceneObject> object = game.Load(R"({"EditorScreenshoter": {}})");
        game.Step();
        // The reference turns false once its object is gone, which must have happened by the end
        // of the first step outside the editor.
        EXPECT_EQ(static_cast<bool>(object), isEditor);
    }
}

} // namespace
} // namespace QuorEditor
