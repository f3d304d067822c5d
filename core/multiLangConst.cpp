/*
 * Holds a fixed set of interface texts in nine languages and answers lookups by language name and
 * key. Two row lists feed one nested map: plain rows carry finished strings, markup rows carry
 * bare words that a function wraps in rich-text tags. The map is built on the first call of
 * LangMap and stays constant after that, so GetValue only reads it.
 */
#include "core/multiLangConst.hpp"

#include "platform/engine/Log.hpp"

#include <array>
#include <vector>

namespace core {
namespace {

/// The languages of the table, in the order of every row below.
constexpr std::array<const char*, 9> kLanguages{"English", "German", "Spanish",  "French", "Portuguese",
                                                "Italian", "Polish", "Swedish", "Dutch"};

/// One key and its text per language (null: the language has no text for it).
struct Row {
    // Both row lists fill the same map of a language, and emplace keeps the first text it gets, so
    // a key used twice would silently lose its second text.
    const char* key;
    // The position picks the language: index 2 is Spanish in each row. A row with too few entries
    // still compiles and leaves null for the last languages.
    std::array<const char*, kLanguages.size()> texts;
};

// Keys are matched exactly: "Rate" needs its capital and "Package-" its hyphen.
const std::vector<Row> kPlainRows{
    {"privacy", {"Privacy Policy", "Datenschutz-Bestimmungen", "Política de privacidad", "Politique de confidentialité",
                 "Política de privacidade", "Politica sulla privacy", "Polityka prywatności", "Integritetspolicy",
                 "Privacybeleid"}},
    {"quit", {"Do you really want to quit?", "Möchtest du wirklich aufhören?", "¿Realmente quieres salir?",
              "Veux-tu vraiment arrêter de fumer?", "Você tem certeza de sair do jogo?", "Vuoi veramente abbandonare?",
              "Czy naprawdę chcesz wyjść?", "Vill du verkligen sluta?", "Wil je echt stoppen?"}},
    {"Rate", {"What do you think of the game?", "Was haltet ihr von dem Spiel?", "¿Qué opinas del juego?",
              "Que penses-tu du jeu?", "O que você acha do jogo?", "Cosa ne pensi del gioco?", "Co sądzisz o grze?",
              "Vad tycker du om spelet?", "Wat vind je van de game?"}},
    {"Package-", {"Package-", "Kapitel-", "Capitulo-", "Chapitre-", "Capítulo-", "Capitolo-", "Rozdział-", "Kapitel-",
                  "Hoofdstuk-"}},
    {"Language", {"Language", "Sprache", "Lenguaje", "Langue", "Idioma", "Lingua", "Język", "Språk", "Taal"}},
    {"loading", {"Loading", "Laden", "Cargando", "Chargement", "Carregando", "Caricamento", "Ładowanie", "Laddning",
                 "Lading"}},
    // Only English and Spanish have the update reminder's texts.
    {"New", {"New", nullptr, "Nuevo", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"later", {"Later", nullptr, "Después", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"update", {"Update", nullptr, "Actualizar", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"updatetxt", {"New update is available!", nullptr, "¡Nueva actualización disponible!", nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr}},
};

/// The shop button's price label: the word, then the coin count in its own colour.
std::string priceLabel(const std::string& word) {
    // The space before the first closing tag parts the word from the number, so "Get" is shown as
    // "Get 15".
    return "<color=#3a3733>" + word + " </color><color=#bd2800>15</color>";
}

/// The remove-ads button's label.
std::string adsFreeLabel(const std::string& words) { return "<color=#3a3733><size=60>" + words + "</size></color>"; }

/// A row whose texts are the words of each language dressed in the same markup.
struct MarkupRow {
    // Must differ from the keys of the plain rows, which are added first and would win.
    const char* key;
    std::string (*dress)(const std::string&);
    // Unlike the texts of a Row, no entry may be null: each one is turned into a std::string
    // without a check.
    std::array<const char*, kLanguages.size()> words;
};

const std::vector<MarkupRow> kMarkupRows{
    {"Get10", priceLabel, {"Get", "Holen", "Obtener", "Obtenir", "Obter", "Ottenere", "Dostać", "Få", "Krijgen"}},
    {"ADSFree", adsFreeLabel, {"ADS Free", "Keine Werbung", "Quitar Anuncios", "Pas De Pubs", "Remover Anúncios",
                               "Rimuovi Annunci", "Usuń Reklamy", "Gratis Reklam", "Gratis Adverteren"}},
};

multiLangConst::Table buildTable() {
    multiLangConst::Table table;
    for (const char* language : kLanguages) table[language];
    for (std::size_t column = 0; column < kLanguages.size(); ++column) {
        multiLangConst::Texts& texts = table[kLanguages[column]];
        // A null cell adds no entry, so German has no "later" key and a lookup reports it as
        // absent instead of giving an empty text.
        for (const Row& row : kPlainRows)
            if (row.texts[column]) texts.emplace(row.key, row.texts[column]);
        for (const MarkupRow& row : kMarkupRows) texts.emplace(row.key, row.dress(row.words[column]));
    }
    return table;
}

} // namespace

const multiLangConst::Table& multiLangConst::LangMap() {
    // The rows above are objects with their own start-up initialisation, so the first call has to
    // come after it; whatever this call builds is kept for the whole run.
    static const Table table = buildTable();
    return table;
}

// An unknown language and an unknown key end in the same warning. There is no fall back to English
// here; a caller that wants one asks again with "English".
std::optional<std::string> multiLangConst::GetValue(std::string_view language, std::string_view key) {
    const Table& table = LangMap();
    const auto texts = table.find(language);
    if (texts != table.end()) {
        const auto text = texts->second.find(key);
        if (text != texts->second.end()) return text->second;
    }
    platform::Log::warning("built-in texts: no text for key \"" + std::string(key) + "\" in language \"" +
                           std::string(language) + "\"");
    return std::nullopt;
}

} // namespace core
