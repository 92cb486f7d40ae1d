/*
 * Holds the team lists and answers what a stored number means in them. A store key leads through
 * teamKeys to one list, and a position counted from 1 leads through TeamList::at to one team, so
 * the same number names different teams under different keys. Inserting, removing or reordering a
 * row therefore changes the meaning of positions already stored. Unknown keys and positions
 * outside a list give null rather than an error. The tables live as long as the program, so the
 * pointers handed out never dangle, and a list is recognised by its address, not by its contents.
 */
#include "shared/teams.h"

#include <array>

namespace chaman {

namespace {

// Sixteen clubs, so 17 falls outside and at(17) is null. The first four must keep their places,
// because cheerFor returns their position as the number of their cheer.
constexpr std::array domesticClubNames{
    Team{"Persepolis", "پرسپولیس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Tractor", "تراکتور", "Teraktor"},
    Team{"Sepahan", "سپاهان", "Sepahan"},
    Team{"Zob Ahan", "ذوب آهن", "Zobahan"},
    Team{"Aluminium Arak", "آلومینیوم اراک", "Alminiom"},
    Team{"Gol Gohar", "گل گهر", "Golgohar"},
    Team{"Nassaji", "نساجی", "Nassaji"},
    Team{"Fajr Sepasi", "فجر سپاسی", "FajreSepasi"},
    Team{"Masjed Soleyman", "مسجد سلیمان", "Masjedsoleyman"},
    Team{"Naft Abadan", "نفت آبادان", "Naftabadan"},
    Team{"Mes Rafsanjan", "مس رفسنجان", "MesRafsanjan"},
    Team{"Havadar", "هوادار", "Havadar"},
    Team{"Shahr Khodro", "شهر خودرو", "Shahrekhodro"},
    Team{"Foolad", "فولاد", "Foolad"},
    Team{"Paykan", "پیکان", "Peykan"},
};

// Differs from domesticClubNames at four positions only, so a number must be read with the list of
// its own key: 6 is Machine Sazi here and Aluminium Arak there. The twelve shared clubs keep the
// same positions and words in both.
constexpr std::array trainerClubNames{
    Team{"Persepolis", "پرسپولیس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Tractor", "تراکتور", "Teraktor"},
    Team{"Sepahan", "سپاهان", "Sepahan"},
    Team{"Zob Ahan", "ذوب آهن", "Zobahan"},
    Team{"Machine Sazi", "ماشین سازی", "Machinsazi"},
    Team{"Gol Gohar", "گل گهر", "Golgohar"},
    Team{"Nassaji", "نساجی", "Nassaji"},
    Team{"Pars Jonoubi", "پارس جنوبی", "Parsjonoobi"},
    Team{"Masjed Soleyman", "مسجد سلیمان", "Masjedsoleyman"},
    Team{"Naft Abadan", "نفت آبادان", "Naftabadan"},
    Team{"Saipa", "سایپا", "Saypa"},
    Team{"Shahin Bushehr", "شاهین بوشهر", "Shahinbisheher"},
    Team{"Shahr Khodro", "شهر خودرو", "Shahrekhodro"},
    Team{"Foolad", "فولاد", "Foolad"},
    Team{"Paykan", "پیکان", "Peykan"},
};

// Thirty-two clubs, so 17 is a real team here, Chiang Rai. The four domestic clubs come first, in
// the same order as in domesticClubNames, which cheerFor relies on.
constexpr std::array asianFriendlyClubNames{
    Team{"Persepolis", "پرسپولیس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Tractor", "تراکتور", "Teraktor"},
    Team{"Sepahan", "سپاهان", "Sepahan"},
    Team{"Al Ahli", "الاهلی", "AlAhli"},
    Team{"Al Ain", "العین", "AlAin"},
    Team{"Al Duhail", "الدحیل", "AlDuhail"},
    Team{"Al Hilal", "الهلال", "AlHilal"},
    Team{"Al Nassr", "النصر", "AlNassr"},
    Team{"Al Sadd", "السد", "AlSadd"},
    Team{"Al Shabab", "الشباب", "AlShabab"},
    Team{"Al Sharjah", "الشارجه", "AlSharjah"},
    Team{"Al Shorta", "الشرطه", "AlShorta"},
    Team{"Al Taawon", "التعاون", "AlTaawon"},
    Team{"Al Wahda", "الوحده", "AlWahda"},
    Team{"Beijing Guoan", "پکن گوئوآن", "BejingGuoan"},
    Team{"Chiang Rai", "چیانگ ری", "Chiangrai"},
    Team{"Seoul", "سئول", "FCSeoul"},
    Team{"FC Tokyo", "اف سی توکیو", "FCTokyo"},
    Team{"Guangzhou", "گوانگ ژو", "Guangzhou"},
    Team{"Jeonbuk", "چونبوک", "Jeonbuk"},
    Team{"Johor", "جوهور", "Johor"},
    Team{"Melbourne Victory", "ملبورن ویکتوری", "Melborne"},
    Team{"Pakhtakor", "پاختاکور", "Pakhtakor"},
    Team{"Perth Glory", "پرث گلوری", "PerthGlory"},
    Team{"Shanghai Greenland", "شانگهای گرینلند", "ShanghaiGreenland"},
    Team{"Shanghai", "شانگهای", "Shanghai"},
    Team{"Suwon", "سوان", "Suwon"},
    Team{"Sydney", "سیدنی", "Sydney"},
    Team{"Ulsan Hyundai", "اولسان هیوندای", "Ulsan"},
    Team{"Vissel Kobe", "ویسل کوبه", "VisselKobe"},
    Team{"Yokohama", "یوکوهاما", "Yokohama"},
};

// Sixteen clubs, each also in asianFriendlyClubNames but mostly at another position: Al Ahli is 3
// here and 5 there. Words belong to their list as well: Al Ahli is "Alahli" here and "AlAhli"
// there, Beijing Guoan "Beijing" here and "BejingGuoan" there, so a word cannot be carried from
// one list to the other.
constexpr std::array asianCupClubNames{
    Team{"Persepolis", "پرسپولیس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Al Ahli", "الاهلی", "Alahli"},
    Team{"Al Nassr", "النصر", "Alnassr"},
    Team{"Al Sadd", "السد", "Alsadd"},
    Team{"Al Shabab", "الشباب", "Alshabab"},
    Team{"Al Taawon", "التعاون", "Altaawon"},
    Team{"Beijing Guoan", "پکن گوئوآن", "Beijing"},
    Team{"FC Tokyo", "اف سی توکیو", "Fctokyo"},
    Team{"Melbourne Victory", "ملبورن ویکتوری", "Melborne"},
    Team{"Pakhtakor", "پاختاکور", "Pakhtakor"},
    Team{"Shanghai", "شانگهای", "Shanghai"},
    Team{"Suwon", "سوان", "Suwon"},
    Team{"Ulsan Hyundai", "اولسان هیوندای", "Ulsan"},
    Team{"Vissel Kobe", "ویسل کوبه", "Visselkobe"},
    Team{"Yokohama", "یوکوهاما", "Yokohama"},
};

// Thirty-two nations; 17 is Mexico. After Iran they run alphabetically, except that Morocco stands
// at 14, between Germany and Iceland, where its word "Hungary" would fall.
constexpr std::array friendlyNationNames{
    Team{"Iran", "ایران", "Iran"},
    Team{"Argentina", "آرژانتین", "Argentina"},
    Team{"Australia", "استرالیا", "Australia"},
    Team{"Belgium", "بلژیک", "Belgium"},
    Team{"Brazil", "برزیل", "Brazil"},
    Team{"Colombia", "کلمبیا", "Colombia"},
    Team{"Costa Rica", "کاستاریکا", "CostaRica"},
    Team{"Croatia", "کرواسی", "Croatia"},
    Team{"Denmark", "دانمارک", "Denmark"},
    Team{"Egypt", "مصر", "Egipt"},
    Team{"England", "انگلیس", "England"},
    Team{"France", "فرانسه", "France"},
    Team{"Germany", "آلمان", "Germany"},
    Team{"Morocco", "مراکش", "Hungary"},
    Team{"Iceland", "ایسلند", "Iceland"},
    Team{"Japan", "ژاپن", "Japan"},
    Team{"Mexico", "مکزیک", "Mexico"},
    Team{"Nigeria", "نیجریه", "Nigeria"},
    Team{"Panama", "پاناما", "Panama"},
    Team{"Peru", "پرو", "Peru"},
    Team{"Poland", "لهستان", "Poland"},
    Team{"Portugal", "پرتقال", "Portugal"},
    Team{"Russia", "روسیه", "Russia"},
    Team{"Saudi Arabia", "عربستان", "SaudiArabia"},
    Team{"Senegal", "سنگال", "Senegal"},
    Team{"Serbia", "صربستان", "Serbia"},
    Team{"South Korea", "کره جنوبی", "SouthKorea"},
    Team{"Spain", "اسپانیا", "Spain"},
    Team{"Sweden", "سوئد", "Sweden"},
    Team{"Switzerland", "سوئیس", "Switzerland"},
    Team{"Tunisia", "تونس", "tunisia"},
    Team{"Uruguay", "اروگوئه", "Uruguay"},
};

// Sixteen nations, all of them also in friendlyNationNames with the same words but mostly other
// positions: Brazil is 4 here and 5 there.
constexpr std::array nationsCupNames{
    Team{"Iran", "ایران", "Iran"},
    Team{"Argentina", "آرژانتین", "Argentina"},
    Team{"Belgium", "بلژیک", "Belgium"},
    Team{"Brazil", "برزیل", "Brazil"},
    Team{"Colombia", "کلمبیا", "Colombia"},
    Team{"Croatia", "کرواسی", "Croatia"},
    Team{"Denmark", "دانمارک", "Denmark"},
    Team{"England", "انگلیس", "England"},
    Team{"France", "فرانسه", "France"},
    Team{"Mexico", "مکزیک", "Mexico"},
    Team{"Portugal", "پرتقال", "Portugal"},
    Team{"Russia", "روسیه", "Russia"},
    Team{"Spain", "اسپانیا", "Spain"},
    Team{"Sweden", "سوئد", "Sweden"},
    Team{"Switzerland", "سوئیس", "Switzerland"},
    Team{"Uruguay", "اروگوئه", "Uruguay"},
};

// Twenty-four nations, so 17 is a team, South Korea, and the valid positions end at 24. Some words
// begin with a small letter, "palestine" and "philippines", which matters to an exact comparison.
constexpr std::array asianFriendlyNationNames{
    Team{"Iran", "ایران", "Iran"},
    Team{"Australia", "استرالیا", "Australia"},
    Team{"Bahrain", "بحرین", "Bahrain"},
    Team{"China", "چین", "China"},
    Team{"India", "هند", "India"},
    Team{"Iraq", "عراق", "Iraq"},
    Team{"Japan", "ژاپن", "Japan"},
    Team{"Jordan", "اردن", "Jordan"},
    Team{"Kyrgyzstan", "قرقیزستان", "Kyrgyzestan"},
    Team{"Lebanon", "لبنان", "Lebanon"},
    Team{"North Korea", "کره شمالی", "NorthKorea"},
    Team{"Oman", "عمان", "Oman"},
    Team{"Palestine", "فلسطین", "palestine"},
    Team{"Philippines", "فیلیپین", "philippines"},
    Team{"Qatar", "قطر", "Qatar"},
    Team{"Saudi Arabia", "عربستان", "SaudiArabia"},
    Team{"South Korea", "کره جنوبی", "SouthKorea"},
    Team{"Syria", "سوریه", "Syria"},
    Team{"Thailand", "تایلند", "Thailand"},
    Team{"Turkmenistan", "ترکمنستان", "Turkmenistan"},
    Team{"United Arab Emirates", "امارات", "UAE"},
    Team{"Uzbekistan", "ازبکستان", "Uzbekistan"},
    Team{"Vietnam", "ویتنام", "Vietnam"},
    Team{"Yemen", "یمن", "Yemen"},
};

// Sixteen of the twenty-four nations above, with the same words. The gaps shift the positions:
// Japan is 5 here and 7 there.
constexpr std::array asianCupNationNames{
    Team{"Iran", "ایران", "Iran"},
    Team{"Australia", "استرالیا", "Australia"},
    Team{"China", "چین", "China"},
    Team{"Iraq", "عراق", "Iraq"},
    Team{"Japan", "ژاپن", "Japan"},
    Team{"Jordan", "اردن", "Jordan"},
    Team{"Lebanon", "لبنان", "Lebanon"},
    Team{"North Korea", "کره شمالی", "NorthKorea"},
    Team{"Oman", "عمان", "Oman"},
    Team{"Qatar", "قطر", "Qatar"},
    Team{"Saudi Arabia", "عربستان", "SaudiArabia"},
    Team{"South Korea", "کره جنوبی", "SouthKorea"},
    Team{"Syria", "سوریه", "Syria"},
    Team{"Thailand", "تایلند", "Thailand"},
    Team{"United Arab Emirates", "امارات", "UAE"},
    Team{"Uzbekistan", "ازبکستان", "Uzbekistan"},
};
/// The four clubs whose fans have a cheer of their own stand first in both club lists that open with them.
constexpr int clubsWithOwnCheer = 4;
// The first number after the clubs' own cheers, 1 to 4. Giving a fifth club its own cheer would
// need this one to move.
constexpr int commonCheer = 5;

} // namespace

// Position 1 is index 0 and position size() is the last team. The range is checked before the
// cast, since 0 or a negative number would otherwise become a huge unsigned index.
const Team* TeamList::at(int position) const {
    if (position < 1 || position > size()) {
        return nullptr;
    }
    return &teams[static_cast<std::size_t>(position - 1)];
}

// Each list is only a view of its array above, so copying one copies no teams. The extern
// declarations in teams.h are what make these const objects visible to other files. Each must
// remain a single object, because teamKeys and friendlyLists hold their addresses and cheerFor
// compares them.
const TeamList DomesticClubNames{domesticClubNames};
const TeamList TrainerClubNames{trainerClubNames};
const TeamList AsianFriendlyClubNames{asianFriendlyClubNames};
const TeamList AsianCupClubNames{asianCupClubNames};
const TeamList FriendlyNationNames{friendlyNationNames};
const TeamList NationsCupNames{nationsCupNames};
const TeamList AsianFriendlyNationNames{asianFriendlyNationNames};
const TeamList AsianCupNationNames{asianCupNationNames};

namespace {

// The two sides of a fixture usually share a list, but "Afcdress" picks from the domestic clubs
// while "CpuAfcdress" picks from the Asian cup clubs: 3 is Tractor on the first and Al Ahli on the
// second. Keys are compared letter for letter, so a spelling such as "Traningdress" has to stay as
// it is wherever the key is used.
const std::array teamKeys{
    TeamKey{"PlayerFriendlydress", &DomesticClubNames},
    TeamKey{"CpuFriendlydress", &DomesticClubNames},
    TeamKey{"PlayerAfcFriendlydress", &AsianFriendlyClubNames},
    TeamKey{"CpuAfcFriendlydress", &AsianFriendlyClubNames},
    TeamKey{"PlayerNationalFriendlydress", &FriendlyNationNames},
    TeamKey{"CpuNationalFriendlydress", &FriendlyNationNames},
    TeamKey{"PlayerAsiaNationalFriendlydress", &AsianFriendlyNationNames},
    TeamKey{"CpuAsiaNationalFriendlydress", &AsianFriendlyNationNames},
    TeamKey{"Winnerdress", &DomesticClubNames},
    TeamKey{"CpuWinnerdress", &DomesticClubNames},
    TeamKey{"Jamhazfidress", &DomesticClubNames},
    TeamKey{"CpuJamhazfidress", &DomesticClubNames},
    TeamKey{"Afcdress", &DomesticClubNames},
    TeamKey{"CpuAfcdress", &AsianCupClubNames},
    TeamKey{"Nationaldress", &NationsCupNames},
    TeamKey{"CpuNationaldress", &NationsCupNames},
    TeamKey{"AsiaNationaldress", &AsianCupNationNames},
    TeamKey{"CpuAsiaNationaldress", &AsianCupNationNames},
    TeamKey{"PlayerTraningdress", &TrainerClubNames},
    TeamKey{"CpuTraningdress", &TrainerClubNames},
    TeamKey{"PlayerAfcTraningdress", &AsianCupClubNames},
    TeamKey{"CpuAfcTraningdress", &AsianCupClubNames},
    TeamKey{"PlayerNationalTraningdress", &NationsCupNames},
    TeamKey{"CpuNationalTraningdress", &NationsCupNames},
    TeamKey{"PlayerAsiaNationalTraningdress", &AsianCupNationNames},
    TeamKey{"CpuAsiaNationalTraningdress", &AsianCupNationNames},
};

// The order is the numbering that friendlyList takes. Raising friendlyListCount without adding a
// list here would still compile and leave a null entry at the end.
const std::array<const TeamList*, friendlyListCount> friendlyLists{&DomesticClubNames, &AsianFriendlyClubNames,
                                                                   &FriendlyNationNames, &AsianFriendlyNationNames};

} // namespace

// A linear search through the 26 entries; if a key stood twice, the first would win. The result
// points into the table and must not be freed.
const TeamKey* teamKey(std::string_view key) {
    for (const TeamKey& each : teamKeys) {
        if (each.key == key) {
            return &each;
        }
    }
    return nullptr;
}

// Both failures end in the same null: a key without a list, and a value that is no position in it.
// So 17 on "PlayerNationalFriendlydress" is Mexico, while 17 on "Nationaldress", with its 16
// teams, is null.
const Team* teamOn(std::string_view key, int value) {
    const TeamKey* found = teamKey(key);
    return found ? found->list->at(value) : nullptr;
}

// Number 3 reads index 2, the nations.
const TeamList* friendlyList(int number) {
    if (number < 1 || number > friendlyListCount) {
        return nullptr;
    }
    return friendlyLists[static_cast<std::size_t>(number - 1)];
}

// Compares addresses, so a copy of a list would get the common cheer throughout. On
// AsianFriendlyClubNames position 4, Sepahan, gives 4 and position 5, Al Ahli, gives 5. A position
// outside the list is not refused: it gets the common cheer too.
int cheerFor(const TeamList& list, int position) {
    const bool opensWithBigClubs = &list == &DomesticClubNames || &list == &AsianFriendlyClubNames;
    if (opensWithBigClubs && position >= 1 && position <= clubsWithOwnCheer) {
        return position;
    }
    return commonCheer;
}

} // namespace chaman
