/*
 * Holds the subdivision records as one fixed table of names and CQ-zone texts, and maps rows and
 * entity rows onto it. Every lookup goes through SubdivisionAt, which clamps a bad row to the
 * last, empty record, so the name and zone readers never index outside the array. The eight groups
 * tile rows 0..184 in order: each group's unknown row sits just before its first named row, and
 * each lastRow plus one is the next group's unknown row, with row 185 after Turkmenistan.
 * SubdivisionGroupOf turns an entity row into one of those groups, so a caller goes from entity
 * row to group, then to row, then to record.
 */
#include "callsign/SubdivisionTable.h"

#include "callsign/DxccEntity.h"

namespace {

// The array is indexed directly by row, so each entry's position is its row number and the
// trailing row comments must stay in step with it. Because it is sized kSubdivisionCount, a list
// with fewer entries would leave zero-filled records at the end. A name longer than 26 characters
// or a zone longer than 2 does not compile, since C++ rejects a string literal that does not fit
// its char array together with its NUL.
const SubdivisionEntry kSubdivisions[kSubdivisionCount] = {
    {"", "16"},                           // 0
    {"St. Petersburg city", "16"},        // 1
    {"Leningradskaja Obl", "16"},         // 2
    {"Karelija Rep", "16"},               // 3
    {"Archangelskaja Obl", "16"},         // 4
    {"Nenetskij Aut", "16"},              // 5
    {"Vologodskaja Obl", "16"},           // 6
    {"Novgorodskaja Obl", "16"},          // 7
    {"Pskovskaja Obl", "16"},             // 8
    {"Murmanskaja Obl", "16"},            // 9
    {"Kaliningradskaja Obl", "15"},       // 10
    {"Moscow city", "16"},                // 11
    {"Moscowskaja Obl", "16"},            // 12
    {"Orlovskaja Obl", "16"},             // 13
    {"Lipetskaja Obl", "16"},             // 14
    {"Tverskaja Obl", "16"},              // 15
    {"Smolenskaja Obl", "16"},            // 16
    {"Yaroslavaskaja Obl", "16"},         // 17
    {"Kostpomskaja Obl", "16"},           // 18
    {"Tulskaja Obl", "16"},               // 19
    {"Voronevskaja Obl", "16"},           // 20
    {"Tambovskaja Obl", "16"},            // 21
    {"Rjazanskaja Obl", "16"},            // 22
    {"Nivzegorodskaja Obl", "16"},        // 23
    {"Ivanovskaja Obl", "16"},            // 24
    {"Vladimiriskaja Obl", "16"},         // 25
    {"Kurskaja Obl", "16"},               // 26
    {"Kaluvzkaja Obl", "16"},             // 27
    {"Brianskaja Obl", "16"},             // 28
    {"Belgorodskaja Obl", "16"},          // 29
    {"Volgogradskaja Obl", "16"},         // 30
    {"Saratovskaja Obl", "16"},           // 31
    {"Penzenskaja Obl", "16"},            // 32
    {"Samarskaja Obl", "16"},             // 33
    {"Uljanovskaja Obl", "16"},           // 34
    {"Kirovskaja Obl", "16"},             // 35
    {"Tatarstan Rep", "16"},              // 36
    {"Mariy-El Rep", "16"},               // 37
    {"Mordovskaja Rep", "16"},            // 38
    {"Udmurtija Rep", "16"},              // 39
    {"Chuvashija Rep", "16"},             // 40
    {"Krasnodar Kra", "16"},              // 41
    {"Karacharovo-Cerkessija Rep", "16"}, // 42
    {"Stavropol Kra", "16"},              // 43
    {"Kalmyk Rep", "16"},                 // 44
    {"Severnaja Osetija Rep", "16"},      // 45
    {"Rostovskaja Obl", "16"},            // 46
    {"Chechnia Rep", "16"},               // 47
    {"Ingushetia Rep", "16"},             // 48
    {"Astrachanskaja Obl", "16"},         // 49
    {"Dagestan Rep", "16"},               // 50
    {"Kabadino-Balkarija Rep", "16"},     // 51
    {"Adyeja Rep", "16"},                 // 52
    {"Ust-Ordynskiy Aut", "18"},          // 53
    {"Aginsky Burjatskav Okr", "18"},     // 54
    {"Beljabinskaja Obl", "17"},          // 55
    {"Sverdlovskaja Obl", "17"},          // 56
    {"Permskaja Obl", "17"},              // 57
    {"Komi-Permjatskiy Aut", "17"},       // 58
    {"Tomskaja Obl", "18"},               // 59
    {"Chanty-Mansijsky Aut", "17"},       // 60
    {"Yamalo-Nenetskiy Aut", "17"},       // 61
    {"Tumenskaja Obl", "17"},             // 62
    {"Omskaja Obl", "17"},                // 63
    {"Novosibirskaja Obl", "18"},         // 64
    {"Kurganskaj Obl", "17"},             // 65
    {"Orenburgskaja Obl", "16"},          // 66
    {"Kemerovskaja Obl", "18"},           // 67
    {"Bashkorstan Rep", "16"},            // 68
    {"Komi Rep", "17"},                   // 69
    {"Altajskiy Kra", "18"},              // 70
    {"Altaj Rep", "18"},                  // 71
    {"Krasnojarskiy Kra", "18"},          // 72
    {"Taymyrsliy Aut", "18"},             // 73
    {"Chabarovskij Kra", "19"},           // 74
    {"Evrejskaj Obl", "19"},              // 75
    {"Sachalinskaja Obl", "19"},          // 76
    {"Ewenkijskiy Aut", "18"},            // 77
    {"Magadanskaja Obl", "19"},           // 78
    {"Amurskaja Obl", "19"},              // 79
    {"Chutotka Aut", "19"},               // 80
    {"Primorkiy Kra", "19"},              // 81
    {"Burjatija Rep", "18"},              // 82
    {"Sacha Rep", "19"},                  // 83
    {"Irkutskaja Obl", "18"},             // 84
    {"Chitinskaja Obl", "18"},            // 85
    {"Chakassija Rep", "18"},             // 86
    {"Karjakskiy Aut", "19"},             // 87
    {"Tuvo Rep", "19"},                   // 88
    {"Kamchatka Obl", "19"},              // 89
    {"", "17"},                           // 90
    {"Tashkent Stad", "17"},              // 91
    {"Tashkent", "17"},                   // 92
    {"Kashkar-Darja", "17"},              // 93
    {"Syr-Darja", "17"},                  // 94
    {"Andizhan", "17"},                   // 95
    {"Fergana", "17"},                    // 96
    {"Samarkand", "17"},                  // 97
    {"Burhara", "17"},                    // 98
    {"Namangan", "17"},                   // 99
    {"Navoi", "17"},                      // 100
    {"Surkhan-Darja", "17"},              // 101
    {"Khozezm", "17"},                    // 102
    {"Dzhizak", "17"},                    // 103
    {"Karakalpakia", "17"},               // 104
    {"Clubstation", "17"},                // 105
    {"", "17"},                           // 106
    {"Mangistau", "17"},                  // 107
    {"Akmolin", "17"},                    // 108
    {"Severnyj Kazachstan", "17"},        // 109
    {"Semipalatinsk", "17"},              // 110
    {"Kokchetav", "17"},                  // 111
    {"Pavlodar", "17"},                   // 112
    {"Alma-Ata", "17"},                   // 113
    {"Aktyubinsk", "17"},                 // 114
    {"Vostochnyj Kazakhstan", "17"},      // 115
    {"Kzyl-Orda", "17"},                  // 116
    {"Kustanaj", "17"},                   // 117
    {"Ural", "17"},                       // 118
    {"Chimkent", "17"},                   // 119
    {"Atyrau", "17"},                     // 120
    {"Karaganda", "17"},                  // 121
    {"Alma-Ata", "17"},                   // 122
    {"Dzhezkazgan", "17"},                // 123
    {"Leninsk", "17"},                    // 124
    {"Dzhambul", "17"},                   // 125
    {"Taldy-Kurgan", "17"},               // 126
    {"Arkalyk", "17"},                    // 127
    {"Clubstation", "17"},                // 128
    {"", "16"},                           // 129
    {"Sumy", "16"},                       // 130
    {"Ternopol", "16"},                   // 131
    {"Cherkassy", "16"},                  // 132
    {"Zakarpatskaja, Uzhgorod", "16"},    // 133
    {"Dnepropetrovsk", "16"},             // 134
    {"Odessa", "16"},                     // 135
    {"Kherson", "16"},                    // 136
    {"Poltava", "16"},                    // 137
    {"Donetsk", "16"},                    // 138
    {"Crimea", "16"},                     // 139
    {"Rivno", "16"},                      // 140
    {"Kharkov", "16"},                    // 141
    {"Lugansk", "16"},                    // 142
    {"Vinnitsa", "16"},                   // 143
    {"Volyn, Lutzk", "16"},               // 144
    {"Zaporozhie", "16"},                 // 145
    {"Chernigov", "16"},                  // 146
    {"Ivano-Frankovsk", "16"},            // 147
    {"Khmelnitskij", "16"},               // 148
    {"Kiev (region)", "16"},              // 149
    {"Kirovograd", "16"},                 // 150
    {"Lvov", "16"},                       // 151
    {"Zhitomir", "16"},                   // 152
    {"Chernovtsy", "16"},                 // 153
    {"Nikolaev", "16"},                   // 154
    {"", "16"},                           // 155
    {"Minsk", "16"},                      // 156
    {"Minsk region", "16"},               // 157
    {"Brest region", "16"},               // 158
    {"Grodno region", "16"},              // 159
    {"Witebsk region", "16"},             // 160
    {"Mogilew region", "16"},             // 161
    {"Gomel region", "16"},               // 162
    {"", "17"},                           // 163
    {"Chuy", "17"},                       // 164
    {"Osh", "17"},                        // 165
    {"Naryn", "17"},                      // 166
    {"Issyk-Kul", "17"},                  // 167
    {"Talas", "17"},                      // 168
    {"Dzhalal-Abad", "17"},               // 169
    {"Clubstation", "17"},                // 170
    {"", "17"},                           // 171
    {"Gorno-Badakhshan", "17"},           // 172
    {"Kuljab", "17"},                     // 173
    {"Kurgan Tyube", "17"},               // 174
    {"Leninabad", "17"},                  // 175
    {"Dushanbe", "17"},                   // 176
    {"Nurek", "17"},                      // 177
    {"", "17"},                           // 178
    {"Akhal", "17"},                      // 179
    {"Balkan", "17"},                     // 180
    {"Maryi", "17"},                      // 181
    {"Dashkovuz", "17"},                  // 182
    {"Lebap", "17"},                      // 183
    {"Askhabad", "17"},                   // 184
    {"", ""},                             // 185
};

constexpr SubdivisionGroup kRussia{0, 1, 89};
// Row 105, Clubstation, is a named row inside Uzbekistan's range, as are rows 128 and 170 inside
// the Kazakh and Kyrgyz ranges.
constexpr SubdivisionGroup kUzbekistan{90, 91, 105};
constexpr SubdivisionGroup kKazakhstan{106, 107, 128};
constexpr SubdivisionGroup kUkraine{129, 130, 154};
constexpr SubdivisionGroup kBelarus{155, 156, 162};
constexpr SubdivisionGroup kKyrgyzstan{163, 164, 170};
constexpr SubdivisionGroup kTajikistan{171, 172, 177};
// Turkmenistan ends at 184, so row 185 belongs to no group and is reached only through the clamp
// in SubdivisionAt or by asking for it directly.
constexpr SubdivisionGroup kTurkmenistan{178, 179, 184};

} // namespace

// Any row below 0, or at or above 186, yields the last record; for example SubdivisionAt(-1) and
// SubdivisionAt(500) both give row 185, whose name and zone are empty. The reference points into
// the static array and stays valid for the whole run.
const SubdivisionEntry& SubdivisionAt(int row) {
    return kSubdivisions[row >= 0 && row < kSubdivisionCount ? row : kSubdivisionCount - 1];
}

// fromLatin1 stops at the first NUL, so the padding after a name never reaches the string.
QString SubdivisionName(int row) {
    return QString::fromLatin1(SubdivisionAt(row).name);
}

QString SubdivisionCqZoneText(int row) {
    return QString::fromLatin1(SubdivisionAt(row).cqZone);
}

// Parses the zone text; toInt gives 0 when the text is empty or not a number, so row 185, and any
// out-of-range row clamped to it, gives zone 0, while row 10 gives 15 and row 74 gives 19.
int SubdivisionCqZone(int row) {
    return SubdivisionCqZoneText(row).toInt();
}

// The list is built fresh on each call from the eight constants, in table order, so the groups'
// row ranges come out ascending.
QList<SubdivisionGroup> SubdivisionGroups() {
    return {kRussia, kUzbekistan, kKazakhstan, kUkraine, kBelarus, kKyrgyzstan, kTajikistan, kTurkmenistan};
}

// Three entity rows share the Russian group and each other listed entity has its own, while any
// other entity row returns false before group is touched. A null group is allowed, so a caller can
// pass nullptr just to ask whether an entity row has subdivisions.
bool SubdivisionGroupOf(int entityRow, SubdivisionGroup* group) {
    SubdivisionGroup found;
    switch (entityRow) {
    case kEntityAsiaticRussia:
    case kEntityEuropeanRussia:
    case kEntityKaliningrad:
        found = kRussia;
        break;
    case kEntityUzbekistan:
        found = kUzbekistan;
        break;
    case kEntityKazakhstan:
        found = kKazakhstan;
        break;
    case kEntityUkraine:
        found = kUkraine;
        break;
    case kEntityBelarus:
        found = kBelarus;
        break;
    case kEntityKyrgyzstan:
        found = kKyrgyzstan;
        break;
    case kEntityTajikistan:
        found = kTajikistan;
        break;
    case kEntityTurkmenistan:
        found = kTurkmenistan;
        break;
    // found stays unset on this path, which is why it returns before the copy below.
    default:
        return false;
    }
    // The copy happens only on success, so on false the caller's group keeps whatever it held.
    if (group)
        *group = found;
    return true;
}
