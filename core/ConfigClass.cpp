/*
 * Turns the configuration text into typed records and reads the small formats packed inside their
 * strings. ConfigClass::parse reads a ConfigDocument, refuses it when a root record is missing,
 * and otherwise moves both records into a ConfigClass. The fields methods tell the record reader
 * which key fills which member, with nested records declaring their own keys. The getValue lookups
 * pick a text by language or a weight list by price tier. The list, country and date helpers at
 * the end work on the strings they are given and keep no state between calls.
 */
#include "core/ConfigClass.hpp"

#include "core/ShareClass.hpp"
#include "platform/engine/Log.hpp"
#include "platform/formats/JsonRecord.hpp"
#include "platform/formats/Unicode.hpp"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace core {
namespace {

using platform::Log;
using platform::RecordFields;

using LanguageText = std::string PopupitemBean::*;

/// The texts by language index. The server lists Danish before Dutch, but the game numbers
/// Holland 5 and Denmark 6, so the two sit the other way round here.
constexpr std::array<LanguageText, ShareClass::kLanguageCount> kTextByLanguage{
    &PopupitemBean::US, &PopupitemBean::DE, &PopupitemBean::FR, &PopupitemBean::IT, &PopupitemBean::ES,
    &PopupitemBean::NL, &PopupitemBean::DK, &PopupitemBean::PT, &PopupitemBean::PL, &PopupitemBean::SE,
    &PopupitemBean::HU, &PopupitemBean::CZ, &PopupitemBean::NO, &PopupitemBean::FI, &PopupitemBean::JP,
    &PopupitemBean::RU, &PopupitemBean::TH};

/// The six tiers both offer records share, under the same keys.
template <class Offer>
void declareSharedTiers(RecordFields<Offer>& f) {
    f.field("price0_99", &Offer::price0_99)
        .field("price1_99", &Offer::price1_99)
        .field("price2_99", &Offer::price2_99)
        .field("price4_99", &Offer::price4_99)
        .field("price9_99", &Offer::price9_99)
        .field("price19_99", &Offer::price19_99);
}

/// Tier n among the six shared tiers; every tier number without its own list falls to $0.99.
template <class Offer>
const PriceList& sharedTier(const Offer& offer, int n) {
    // Tier 1 has no case of its own and reaches $0.99 through the default, as do 0 and negative
    // numbers. The result refers into the offer, so it must not outlive it.
    switch (n) {
    case 2: return offer.price1_99;
    case 3: return offer.price2_99;
    case 4: return offer.price4_99;
    case 5: return offer.price9_99;
    case 6: return offer.price19_99;
    default: return offer.price0_99;
    }
}

/// The document as read: the two root records may be missing, which makes it unusable.
struct ConfigDocument {
    // Optional, so that an absent record can be told from one that is present but holds only
    // default values; the plain members of ConfigClass could not show the difference.
    std::optional<UpdateBean> Update;
    std::optional<StrategyBean> Strategies;

    static void fields(RecordFields<ConfigDocument>& f) {
        f.field("Update", &ConfigDocument::Update).field("Strategies", &ConfigDocument::Strategies);
    }
};

/// The first root record the document lacks, or null when it has both.
const char* missingRoot(const ConfigDocument& document) {
    // When both are absent only "Update" is reported, because the first gap already decides the
    // result.
    if (!document.Update) return "Update";
    if (!document.Strategies) return "Strategies";
    return nullptr;
}

/// The pieces of a text between separators, as written.
std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each round takes the piece from start up to the next separator; the last piece has none
    // after it and ends the loop. There is always at least one piece: "" gives one empty piece,
    // "a,,b" gives "a", "" and "b", and "a," gives "a" and "". A separator at the very end sets
    // start to the text's length, which substr still accepts and turns into the empty last piece.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// One item of a number list; blanks around it are tolerated, anything else in it is not.
std::optional<int> parseInt(std::string_view item) {
    const auto first = item.find_first_not_of(" \t");
    // An empty or blank item is not read as 0 but reported as no number.
    if (first == std::string_view::npos) return std::nullopt;
    // A non-blank character is known to exist here, so find_last_not_of finds one too and the
    // length is at least 1: " 12 " becomes "12".
    item = item.substr(first, item.find_last_not_of(" \t") - first + 1);
    int value = 0;
    const auto [end, status] = std::from_chars(item.data(), item.data() + item.size(), value);
    // Both tests are needed: from_chars reads "12a" as 12 without an error and only end shows the
    // rest, while a number too large for int is reported in status. A leading minus is read, a
    // leading plus is not.
    if (status != std::errc() || end != item.data() + item.size()) return std::nullopt;
    return value;
}

} // namespace

const std::string& PopupitemBean::getValue(int language) const {
    // The range check also guards the table access below. Index 0 is English either way, as it is
    // the table's first entry.
    if (language < 1 || language >= ShareClass::kLanguageCount) return US;
    // The table holds pointers to members, so one table serves every record: index 5 reads this
    // record's NL and index 6 its DK.
    return this->*kTextByLanguage[static_cast<std::size_t>(language)];
}

// The language is looked up at each call, so a text fetched after a language change is in the new
// language; a reference kept from before still names the old text.
const std::string& PopupitemBean::getValue() const { return getValue(ShareClass::languenow); }

void PopupitemBean::fields(RecordFields<PopupitemBean>& f) {
    // Texts are bound by key, so the order here, DK before NL, has no bearing on language indexes;
    // kTextByLanguage alone decides those.
    f.field("US", &PopupitemBean::US)
        .field("DE", &PopupitemBean::DE)
        .field("FR", &PopupitemBean::FR)
        .field("IT", &PopupitemBean::IT)
        .field("ES", &PopupitemBean::ES)
        .field("DK", &PopupitemBean::DK)
        .field("NL", &PopupitemBean::NL)
        .field("PT", &PopupitemBean::PT)
        .field("PL", &PopupitemBean::PL)
        .field("SE", &PopupitemBean::SE)
        .field("HU", &PopupitemBean::HU)
        .field("CZ", &PopupitemBean::CZ)
        .field("NO", &PopupitemBean::NO)
        .field("FI", &PopupitemBean::FI)
        .field("JP", &PopupitemBean::JP)
        .field("RU", &PopupitemBean::RU)
        .field("TH", &PopupitemBean::TH);
}

void PopupBean::fields(RecordFields<PopupBean>& f) {
    // Each of the three is a full set of language texts, so the caller picks the language
    // separately for title, body and button.
    f.field("Title", &PopupBean::Title).field("Content", &PopupBean::Content).field("Button", &PopupBean::Button);
}

void TypeitemBean::fields(RecordFields<TypeitemBean>& f) {
    f.field("RemindTimes", &TypeitemBean::RemindTimes).field("RemindVersion", &TypeitemBean::RemindVersion);
}

void UpdateBean::fields(RecordFields<UpdateBean>& f) {
    f.field("Popup", &UpdateBean::Popup)
        .field("Type", &UpdateBean::Type)
        .field("Current_Version", &UpdateBean::Current_Version)
        .field("NewAppID", &UpdateBean::NewAppID);
}

void UFOItemBean::fields(RecordFields<UFOItemBean>& f) {
    f.field("SingleLevels", &UFOItemBean::SingleLevels)
        .field("Regular_StartLevel", &UFOItemBean::Regular_StartLevel)
        .field("Regular_LevelIntervel", &UFOItemBean::Regular_LevelIntervel);
}

void UFOBean::fields(RecordFields<UFOBean>& f) { f.field("EN", &UFOBean::EN).field("Other", &UFOBean::Other); }

void SkiplevelBean::fields(RecordFields<SkiplevelBean>& f) {
    // The factors are a JSON array of numbers here, whereas level lists such as SingleLevels are
    // comma texts that need parseIntList.
    f.field("SkipLevelsEnable", &SkiplevelBean::SkipLevelsEnable)
        .field("SkipLevelsCoins", &SkiplevelBean::SkipLevelsCoins)
        .field("SkipLevelsTimes_Letter_Words_X", &SkiplevelBean::SkipLevelsTimes_Letter_Words_X);
}

void RemoveAdsitemBean::fields(RecordFields<RemoveAdsitemBean>& f) {
    f.field("Level", &RemoveAdsitemBean::Level).field("Day", &RemoveAdsitemBean::Day).field("DayLevel", &RemoveAdsitemBean::DayLevel);
}

void RemoveADSBean::fields(RecordFields<RemoveADSBean>& f) {
    // Both rules use the same record type, so the test rule carries its own levels and days and
    // takes nothing from the normal one.
    f.field("Nomal", &RemoveADSBean::Nomal)
        .field("Test", &RemoveADSBean::Test)
        .field("PopupTimes", &RemoveADSBean::PopupTimes)
        .field("TestDate", &RemoveADSBean::TestDate)
        .field("TestCountry", &RemoveADSBean::TestCountry);
}

void FullScreenItem::fields(RecordFields<FullScreenItem>& f) {
    f.field("LevelRange", &FullScreenItem::LevelRange).field("Show_PerLevel", &FullScreenItem::Show_PerLevel);
}

void FullScreenADSBean::fields(RecordFields<FullScreenADSBean>& f) {
    // PayCountry is a list of pacing rows in this record; in VideoBean the same key holds a text
    // of country codes.
    f.field("PayCountry", &FullScreenADSBean::PayCountry)
        .field("Other", &FullScreenADSBean::Other)
        .field("Test", &FullScreenADSBean::Test)
        .field("TestCountry", &FullScreenADSBean::TestCountry)
        .field("TestTime", &FullScreenADSBean::TestTime);
}

void TestScreenItem::fields(RecordFields<TestScreenItem>& f) {
    f.field("TimeInterval", &TestScreenItem::TimeInterval).field("LevelADsFrequency", &TestScreenItem::LevelADsFrequency);
}

void TestScreenAdsBean::fields(RecordFields<TestScreenAdsBean>& f) {
    // TestType is a number and the groups sit under Test; the second pacing test below has no such
    // number and keeps its groups under Type.
    f.field("Country", &TestScreenAdsBean::Country)
        .field("GA_number", &TestScreenAdsBean::GA_number)
        .field("TestType", &TestScreenAdsBean::TestType)
        .field("TestLevelRange", &TestScreenAdsBean::TestLevelRange)
        .field("Test", &TestScreenAdsBean::Test);
}

void Test55ScreenAdsBean::fields(RecordFields<Test55ScreenAdsBean>& f) {
    f.field("Country", &Test55ScreenAdsBean::Country)
        .field("GA_number", &Test55ScreenAdsBean::GA_number)
        .field("TestLevelRange", &Test55ScreenAdsBean::TestLevelRange)
        .field("Type", &Test55ScreenAdsBean::Type);
}

void VideoitemBean::fields(RecordFields<VideoitemBean>& f) {
    f.field("Time_Interval", &VideoitemBean::Time_Interval).field("Times", &VideoitemBean::Times).field("Days", &VideoitemBean::Days);
}

void VideoBean::fields(RecordFields<VideoBean>& f) {
    f.field("PayCountry", &VideoBean::PayCountry)
        .field("Paycoin", &VideoBean::Paycoin)
        .field("NoPaycoin", &VideoBean::NoPaycoin)
        .field("Pay", &VideoBean::Pay)
        .field("NoPay", &VideoBean::NoPay);
}

// A record of its own although it has one key, because the lists hold objects with a "Prob" member
// and not bare numbers.
void PriceItemBean::fields(RecordFields<PriceItemBean>& f) { f.field("Prob", &PriceItemBean::Prob); }

// Tier 7 has no list in this record, so it falls to the $0.99 weights.
const PriceList& SpecialOfferBean::getValue(int n) const { return sharedTier(*this, n); }

void SpecialOfferBean::fields(RecordFields<SpecialOfferBean>& f) { declareSharedTiers(f); }

// Only tier 7 is handled here, before the shared lookup, which would send it to $0.99.
const PriceList& SpecialOfferBigBean::getValue(int n) const { return n == 7 ? price49_99 : sharedTier(*this, n); }

void SpecialOfferBigBean::fields(RecordFields<SpecialOfferBigBean>& f) {
    // The shared keys are declared once for both offer records; only the seventh tier is added
    // here.
    declareSharedTiers(f);
    f.field("price49_99", &SpecialOfferBigBean::price49_99);
}

void SpecialWorditemBean::fields(RecordFields<SpecialWorditemBean>& f) {
    f.field("Level", &SpecialWorditemBean::Level).field("Coins", &SpecialWorditemBean::Coins);
}

void SpecialWordBean::fields(RecordFields<SpecialWordBean>& f) {
    f.field("Test", &SpecialWordBean::Test).field("TestCountry", &SpecialWordBean::TestCountry).field("TestTime", &SpecialWordBean::TestTime);
}

void ReviewItemBean::fields(RecordFields<ReviewItemBean>& f) {
    // Level and Type are comma texts whose items belong together by position, so an item dropped
    // from one would pair the rest wrongly.
    f.field("Country", &ReviewItemBean::Country).field("Level", &ReviewItemBean::Level).field("Type", &ReviewItemBean::Type);
}

void ReviewBean::fields(RecordFields<ReviewBean>& f) { f.field("Content", &ReviewBean::Content).field("TypeArr", &ReviewBean::TypeArr); }

void NotificationItemBean::fields(RecordFields<NotificationItemBean>& f) {
    f.field("Sentence", &NotificationItemBean::Sentence).field("Days", &NotificationItemBean::Days);
}

void NotificationBean::fields(RecordFields<NotificationBean>& f) {
    f.field("Content", &NotificationBean::Content)
        .field("BarDays", &NotificationBean::BarDays)
        .field("BannerDays", &NotificationBean::BannerDays);
}

void Usertype::fields(RecordFields<Usertype>& f) {
    f.field("Init_Coins", &Usertype::Init_Coins)
        .field("Definition0_7", &Usertype::Definition0_7)
        .field("Package_reward", &Usertype::Package_reward);
}

void UserTypeBean::fields(RecordFields<UserTypeBean>& f) {
    // The two kinds of player share one record type, so a value left out for one is not filled in
    // from the other.
    f.field("Pay_User", &UserTypeBean::Pay_User).field("NoPay_User", &UserTypeBean::NoPay_User);
}

void HintPirceBean::fields(RecordFields<HintPirceBean>& f) {
    f.field("Country", &HintPirceBean::Country).field("GA_number", &HintPirceBean::GA_number).field("Price", &HintPirceBean::Price);
}

void TestVideoItemBean::fields(RecordFields<TestVideoItemBean>& f) {
    f.field("TimeInterval", &TestVideoItemBean::TimeInterval)
        .field("Coins", &TestVideoItemBean::Coins)
        .field("Times", &TestVideoItemBean::Times);
}

void TestVideoBean::fields(RecordFields<TestVideoBean>& f) {
    // Type is a list of group records here; in the duration test and the video coins test it is a
    // list of plain numbers.
    f.field("Country", &TestVideoBean::Country)
        .field("GA_number", &TestVideoBean::GA_number)
        .field("TestType", &TestVideoBean::TestType)
        .field("Type", &TestVideoBean::Type);
}

void TestItemsItemBean::fields(RecordFields<TestItemsItemBean>& f) {
    f.field("LH", &TestItemsItemBean::LH).field("LF", &TestItemsItemBean::LF);
}

void TestItemsBean::fields(RecordFields<TestItemsBean>& f) {
    // The key has a capital N in this record and the next one, unlike "GA_number" in the other
    // tests. Written the other way it would match nothing and the number would stay 0.
    f.field("Country", &TestItemsBean::Country)
        .field("GA_Number", &TestItemsBean::GA_Number)
        .field("TestType", &TestItemsBean::TestType)
        .field("Type", &TestItemsBean::Type);
}

void SpecialOfferTimeTestBean::fields(RecordFields<SpecialOfferTimeTestBean>& f) {
    f.field("Country", &SpecialOfferTimeTestBean::Country)
        .field("GA_Number", &SpecialOfferTimeTestBean::GA_Number)
        .field("TestType", &SpecialOfferTimeTestBean::TestType)
        .field("Type", &SpecialOfferTimeTestBean::Type);
}

void Test_55_VideoBean::fields(RecordFields<Test_55_VideoBean>& f) {
    f.field("Country", &Test_55_VideoBean::Country).field("GA_number", &Test_55_VideoBean::GA_number).field("Type", &Test_55_VideoBean::Type);
}

void TestSkipLevel::fields(RecordFields<TestSkipLevel>& f) {
    // Two separate number arrays, not one array of pairs, so nothing here ensures that they are
    // equally long.
    f.field("AfterTime", &TestSkipLevel::AfterTime).field("NeedCoinsByMultiplyHintPrice", &TestSkipLevel::NeedCoinsByMultiplyHintPrice);
}

void TestMiniGames::fields(RecordFields<TestMiniGames>& f) { f.field("Unlock_Levels", &TestMiniGames::Unlock_Levels); }

void StrategyBean::fields(RecordFields<StrategyBean>& f) {
    // Every member has to be declared here to be read: one added only to the struct would keep its
    // default whatever the document says, without an error. Both hint price tests use the same
    // record type and differ only in their key.
    f.field("Quest_enable", &StrategyBean::Quest_enable)
        .field("LetterHints_enable", &StrategyBean::LetterHints_enable)
        .field("UFO_Enable", &StrategyBean::UFO_Enable)
        .field("UFO_Levels", &StrategyBean::UFO_Levels)
        .field("SkipLevel", &StrategyBean::SkipLevel)
        .field("AskFriends_words", &StrategyBean::AskFriends_words)
        .field("RemoveADS", &StrategyBean::RemoveADS)
        .field("FullScreenADS", &StrategyBean::FullScreenADS)
        .field("Video", &StrategyBean::Video)
        .field("SpecialOffer", &StrategyBean::SpecialOffer)
        .field("Special_Offer_LargePayUser", &StrategyBean::Special_Offer_LargePayUser)
        .field("SpecialWord", &StrategyBean::SpecialWord)
        .field("Review", &StrategyBean::Review)
        .field("Notification", &StrategyBean::Notification)
        .field("User_type", &StrategyBean::User_type)
        .field("Test_India_HintDiscount_V4_6", &StrategyBean::Test_India_HintDiscount_V4_6)
        .field("zTest_Words_V5_1", &StrategyBean::zTest_Words_V5_1)
        .field("Test_FADStartLevel_Country", &StrategyBean::Test_FADStartLevel_Country)
        .field("Test_HintPirce", &StrategyBean::Test_HintPirce)
        .field("Test_FullADS", &StrategyBean::Test_FullADS)
        .field("Test_55_FullADS", &StrategyBean::Test_55_FullADS)
        .field("Test_SkipLevel", &StrategyBean::Test_SkipLevel)
        .field("Test_MiniGames", &StrategyBean::Test_MiniGames)
        .field("Test_Video", &StrategyBean::Test_Video)
        .field("Test_Items", &StrategyBean::Test_Items)
        .field("SpecialOfferTime_Test", &StrategyBean::SpecialOfferTime_Test)
        .field("Test_55_HintPirce", &StrategyBean::Test_55_HintPirce)
        .field("Test_55_Video", &StrategyBean::Test_55_Video)
        .field("zTest_5_2VS4_3", &StrategyBean::zTest_5_2VS4_3)
        .field("zTest_5_2Music", &StrategyBean::zTest_5_2Music)
        .field("zTest_5_5Levels_ADS", &StrategyBean::zTest_5_5Levels_ADS)
        .field("zTest_V5_5_ADicon", &StrategyBean::zTest_V5_5_ADicon)
        .field("Level_English_enable_NEW", &StrategyBean::Level_English_enable_NEW);
}

void ConfigClass::fields(RecordFields<ConfigClass>& f) {
    // The same two keys as in ConfigDocument, so a renamed key has to change in both places.
    f.field("Update", &ConfigClass::Update).field("Strategies", &ConfigClass::Strategies);
}

platform::ParseResult<ConfigClass> ConfigClass::parse(std::string_view text, std::string_view source) {
    auto document = platform::parseRecord<ConfigDocument>(text, source);
    // A text that cannot be read at all ends here; a readable one that lacks a root record goes on
    // to the check below.
    if (!document) return document.error(); // the reader has logged why
    if (const char* missing = missingRoot(*document)) {
        platform::ParseError error{std::string(source) + ": no \"" + missing + "\" record; not a valid configuration", 0};
        Log::warning(error.message);
        return error;
    }
    // Both optionals are known to be filled at this point, so they can be dereferenced, and the
    // records are moved to spare copying their many strings and lists.
    ConfigClass config{std::move(*document->Update), std::move(*document->Strategies)};
    // Warnings about single fields do not make the document invalid; they travel with the result.
    return platform::ParseResult<ConfigClass>(std::move(config), document.warnings());
}

std::vector<std::string> splitList(std::string_view text) {
    // Without this, splitAt would return one empty item for an empty text, and parseIntList would
    // warn about a list that is merely empty.
    if (text.empty()) return {};
    return splitAt(text, ',');
}

std::vector<int> parseIntList(std::string_view text, std::string_view what) {
    std::vector<int> numbers;
    // "3, 7,12" gives 3, 7 and 12, while "3,,7" and "3,7," give an empty list because of their
    // blank item. An empty text gives an empty list too, but without a warning.
    for (const std::string& item : splitList(text)) {
        const std::optional<int> number = parseInt(item);
        if (!number) {
            // Half a list would shift the items that pair up by position, so none of it is used.
            Log::warning(std::string(what) + ": \"" + item + "\" in \"" + std::string(text) + "\" is not a whole number; the list is empty");
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

bool countryListContains(std::string_view field, std::string_view code) {
    // Only the field is lower-cased, so the code has to arrive in lower case: "de" is found in
    // "US,DE" but "DE" is not. Commas play no part in the search, so a code is also found inside a
    // longer item.
    return platform::Unicode::toLower(field).find(code) != std::string::npos;
}

bool countryListMatches(std::string_view field, std::string_view code) {
    // Needed before the substring test, since an empty code is found in any text and would match
    // every field.
    if (code.empty()) return false;
    // "1" has to be the whole field to stand for all countries; "1,de" is searched as ordinary
    // text.
    return platform::Unicode::toLower(field) == "1" || countryListContains(field, code);
}

bool countryItemsMatch(std::string_view field, std::string_view code) {
    // Tested before the empty code, so a field of "1" matches even when the country is unknown;
    // countryListMatches refuses that case.
    if (platform::Unicode::toLower(field) == "1") return true;
    // Otherwise an empty code would equal the empty middle item of "a,,b".
    if (code.empty()) return false;
    // Items are compared exactly as written, with their case and blanks: in "de, fr" the second
    // item is " fr" and does not equal "fr".
    for (const std::string& item : splitList(field))
        if (item == code) return true;
    return false;
}

bool testPeriodOff(std::string_view field, OffSwitch rule) {
    // The whole field is compared, so "X,de" does not switch the period off. A lower-case "x" does
    // so only under the AnyCase rule below.
    if (rule == OffSwitch::UpperCaseOnly) return field == "X";
    return platform::Unicode::toLower(field) == "x";
}

bool inDateRange(std::string_view range, const platform::DateTime& day) {
    // splitAt is used directly because splitList cuts at commas. An empty range gives one piece
    // and a date written with "-" gives too many, so both are refused by the count.
    const std::vector<std::string> ends = splitAt(range, '-');
    if (ends.size() != 2) {
        Log::warning("date range \"" + std::string(range) + "\" is not two dates joined by \"-\"; the day counts as outside it");
        return false;
    }
    const platform::DateTime first = ShareClass::ConvertToShortDateTime(ends[0]).date();
    const platform::DateTime last = ShareClass::ConvertToShortDateTime(ends[1]).date();
    // The time of day is dropped from the day as well as from both ends, so an afternoon on the
    // last day still counts as inside.
    const platform::DateTime date = day.date();
    // A range whose first date is later than its last contains no day, and no warning is given for
    // it.
    return first <= date && date <= last;
}

} // namespace core
