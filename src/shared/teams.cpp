#include "shared/teams.h"

#include <array>

namespace chaman {

namespace {

constexpr std::array domesticClubNames{
    Team{"Persepolis", "پرسپوليس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Tractor", "تراکتور", "Teraktor"},
    Team{"Sepahan", "سپاهان", "Sepahan"},
    Team{"Zob Ahan", "ذوب آهن", "Zobahan"},
    Team{"Aluminium Arak", "آلومينيوم اراک", "Alminiom"},
    Team{"Gol Gohar", "گل گهر", "Golgohar"},
    Team{"Nassaji", "نساجی", "Nassaji"},
    Team{"Fajr Sepasi", "فجر سپاسی", "FajreSepasi"},
    Team{"Masjed Soleyman", "مسجد سليمان", "Masjedsoleyman"},
    Team{"Naft Abadan", "نفت آبادان", "Naftabadan"},
    Team{"Mes Rafsanjan", "مس رفسنجان", "MesRafsanjan"},
    Team{"Havadar", "هوادار", "Havadar"},
    Team{"Shahr Khodro", "شهر خودرو", "Shahrekhodro"},
    Team{"Foolad", "فولاد", "Foolad"},
    Team{"Paykan", "پيکان", "Peykan"},
};

constexpr std::array trainerClubNames{
    Team{"Persepolis", "پرسپوليس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Tractor", "تراکتور", "Teraktor"},
    Team{"Sepahan", "سپاهان", "Sepahan"},
    Team{"Zob Ahan", "ذوب آهن", "Zobahan"},
    Team{"Machine Sazi", "ماشين سازی", "Machinsazi"},
    Team{"Gol Gohar", "گل گهر", "Golgohar"},
    Team{"Nassaji", "نساجی", "Nassaji"},
    Team{"Pars Jonoubi", "پارس جنوبی", "Parsjonoobi"},
    Team{"Masjed Soleyman", "مسجد سليمان", "Masjedsoleyman"},
    Team{"Naft Abadan", "نفت آبادان", "Naftabadan"},
    Team{"Saipa", "سايپا", "Saypa"},
    Team{"Shahin Bushehr", "شاهين بوشهر", "Shahinbisheher"},
    Team{"Shahr Khodro", "شهر خودرو", "Shahrekhodro"},
    Team{"Foolad", "فولاد", "Foolad"},
    Team{"Paykan", "پيکان", "Peykan"},
};

constexpr std::array asianFriendlyClubNames{
    Team{"Persepolis", "پرسپوليس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Tractor", "تراکتور", "Teraktor"},
    Team{"Sepahan", "سپاهان", "Sepahan"},
    Team{"Al Ahli", "الاهلی", "AlAhli"},
    Team{"Al Ain", "العين", "AlAin"},
    Team{"Al Duhail", "الدحيل", "AlDuhail"},
    Team{"Al Hilal", "الهلال", "AlHilal"},
    Team{"Al Nassr", "النصر", "AlNassr"},
    Team{"Al Sadd", "السد", "AlSadd"},
    Team{"Al Shabab", "الشباب", "AlShabab"},
    Team{"Al Sharjah", "الشارجه", "AlSharjah"},
    Team{"Al Shorta", "الشرطه", "AlShorta"},
    Team{"Al Taawon", "التعاون", "AlTaawon"},
    Team{"Al Wahda", "الوحده", "AlWahda"},
    Team{"Beijing Guoan", "بجينگ گوان", "BejingGuoan"},
    Team{"Chiang Rai", "چيانگ ری", "Chiangrai"},
    Team{"Seoul", "سئول", "FCSeoul"},
    Team{"FC Tokyo", "اف سی توکيو", "FCTokyo"},
    Team{"Guangzhou", "گوانگ ژو", "Guangzhou"},
    Team{"Jeonbuk", "چونبوک", "Jeonbuk"},
    Team{"Johor", "جوهور", "Johor"},
    Team{"Melbourne Victory", "ملبورن ويکتوری", "Melborne"},
    Team{"Pakhtakor", "پاختاکور", "Pakhtakor"},
    Team{"Perth Glory", "پرث گلوری", "PerthGlory"},
    Team{"Shanghai Greenland", "شانگهای گرينلند", "ShanghaiGreenland"},
    Team{"Shanghai", "شانگهای", "Shanghai"},
    Team{"Suwon", "سوان", "Suwon"},
    Team{"Sydney", "سيدنی", "Sydney"},
    Team{"Ulsan Hyundai", "اولسان هيوندای", "Ulsan"},
    Team{"Vissel Kobe", "ويسل کوبه", "VisselKobe"},
    Team{"Yokohama", "يوکوهاما", "Yokohama"},
};

constexpr std::array asianCupClubNames{
    Team{"Persepolis", "پرسپوليس", "Perspolis"},
    Team{"Esteghlal", "استقلال", "Esteghlal"},
    Team{"Al Ahli", "الاهلی", "Alahli"},
    Team{"Al Nassr", "النصر", "Alnassr"},
    Team{"Al Sadd", "السد", "Alsadd"},
    Team{"Al Shabab", "الشباب", "Alshabab"},
    Team{"Al Taawon", "التعاون", "Altaawon"},
    Team{"Beijing Guoan", "بجينگ گوان", "Beijing"},
    Team{"FC Tokyo", "اف سی توکيو", "Fctokyo"},
    Team{"Melbourne Victory", "ملبورن ويکتوری", "Melborne"},
    Team{"Pakhtakor", "پاختاکور", "Pakhtakor"},
    Team{"Shanghai", "شانگهای", "Shanghai"},
    Team{"Suwon", "سوان", "Suwon"},
    Team{"Ulsan Hyundai", "اولسان هيوندای", "Ulsan"},
    Team{"Vissel Kobe", "ويسل کوبه", "Visselkobe"},
    Team{"Yokohama", "يوکوهاما", "Yokohama"},
};

constexpr std::array friendlyNationNames{
    Team{"Iran", "ايران", "Iran"},
    Team{"Argentina", "آرژانتين", "Argentina"},
    Team{"Australia", "استراليا", "Australia"},
    Team{"Belgium", "بلژيک", "Belgium"},
    Team{"Brazil", "برزيل", "Brazil"},
    Team{"Colombia", "کلمبيا", "Colombia"},
    Team{"Costa Rica", "کاستاريکا", "CostaRica"},
    Team{"Croatia", "کرواسی", "Croatia"},
    Team{"Denmark", "دانمارک", "Denmark"},
    Team{"Egypt", "مصر", "Egipt"},
    Team{"England", "انگليس", "England"},
    Team{"France", "فرانسه", "France"},
    Team{"Germany", "آلمان", "Germany"},
    Team{"Morocco", "مراکش", "Hungary"},
    Team{"Iceland", "ايسلند", "Iceland"},
    Team{"Japan", "ژاپن", "Japan"},
    Team{"Mexico", "مکزيک", "Mexico"},
    Team{"Nigeria", "نيجريه", "Nigeria"},
    Team{"Panama", "پاناما", "Panama"},
    Team{"Peru", "پرو", "Peru"},
    Team{"Poland", "لهستان", "Poland"},
    Team{"Portugal", "پرتقال", "Portugal"},
    Team{"Russia", "روسيه", "Russia"},
    Team{"Saudi Arabia", "عربستان", "SaudiArabia"},
    Team{"Senegal", "سنگال", "Senegal"},
    Team{"Serbia", "صربستان", "Serbia"},
    Team{"South Korea", "کره جنوبی", "SouthKorea"},
    Team{"Spain", "اسپانيا", "Spain"},
    Team{"Sweden", "سوئد", "Sweden"},
    Team{"Switzerland", "سوئیس", "Switzerland"},
    Team{"Tunisia", "تونس", "tunisia"},
    Team{"Uruguay", "اروگوئه", "Uruguay"},
};

constexpr std::array nationsCupNames{
    Team{"Iran", "ايران", "Iran"},
    Team{"Argentina", "آرژانتين", "Argentina"},
    Team{"Belgium", "بلژيک", "Belgium"},
    Team{"Brazil", "برزيل", "Brazil"},
    Team{"Colombia", "کلمبيا", "Colombia"},
    Team{"Croatia", "کرواسی", "Croatia"},
    Team{"Denmark", "دانمارک", "Denmark"},
    Team{"England", "انگليس", "England"},
    Team{"France", "فرانسه", "France"},
    Team{"Mexico", "مکزيک", "Mexico"},
    Team{"Portugal", "پرتقال", "Portugal"},
    Team{"Russia", "روسيه", "Russia"},
    Team{"Spain", "اسپانيا", "Spain"},
    Team{"Sweden", "سوئد", "Sweden"},
    Team{"Switzerland", "سوئيس", "Switzerland"},
    Team{"Uruguay", "اروگوئه", "Uruguay"},
};

constexpr std::array asianFriendlyNationNames{
    Team{"Iran", "ايران", "Iran"},
    Team{"Australia", "استراليا", "Australia"},
    Team{"Bahrain", "بحرين", "Bahrain"},
    Team{"China", "چين", "China"},
    Team{"India", "هند", "India"},
    Team{"Iraq", "عراق", "Iraq"},
    Team{"Japan", "ژاپن", "Japan"},
    Team{"Jordan", "اردن", "Jordan"},
    Team{"Kyrgyzstan", "قرقيزستان", "Kyrgyzestan"},
    Team{"Lebanon", "لبنان", "Lebanon"},
    Team{"North Korea", "کره شمالی", "NorthKorea"},
    Team{"Oman", "عمان", "Oman"},
    Team{"Palestine", "فلسطين", "palestine"},
    Team{"Philippines", "فيليپين", "philippines"},
    Team{"Qatar", "قطر", "Qatar"},
    Team{"Saudi Arabia", "عربستان", "SaudiArabia"},
    Team{"South Korea", "کره جنوبی", "SouthKorea"},
    Team{"Syria", "سوريه", "Syria"},
    Team{"Thailand", "تايلند", "Thailand"},
    Team{"Turkmenistan", "ترکمنستان", "Turkmenistan"},
    Team{"United Arab Emirates", "امارات", "UAE"},
    Team{"Uzbekistan", "ازبکستان", "Uzbekistan"},
    Team{"Vietnam", "ويتنام", "Vietnam"},
    Team{"Yemen", "يمن", "Yemen"},
};

constexpr std::array asianCupNationNames{
    Team{"Iran", "ايران", "Iran"},
    Team{"Australia", "استراليا", "Australia"},
    Team{"China", "چين", "China"},
    Team{"Iraq", "عراق", "Iraq"},
    Team{"Japan", "ژاپن", "Japan"},
    Team{"Jordan", "اردن", "Jordan"},
    Team{"Lebanon", "لبنان", "Lebanon"},
    Team{"North Korea", "کره شمالی", "NorthKorea"},
    Team{"Oman", "عمان", "Oman"},
    Team{"Qatar", "قطر", "Qatar"},
    Team{"Saudi Arabia", "عربستان", "SaudiArabia"},
    Team{"South Korea", "کره جنوبی", "SouthKorea"},
    Team{"Syria", "سوريه", "Syria"},
    Team{"Thailand", "تايلند", "Thailand"},
    Team{"United Arab Emirates", "امارات", "UAE"},
    Team{"Uzbekistan", "ازبکستان", "Uzbekistan"},
};
/// The four clubs whose fans have a cheer of their own stand first in both club lists that open with them.
constexpr int clubsWithOwnCheer = 4;
constexpr int commonCheer = 5;

} // namespace

const Team* TeamList::at(int position) const {
    if (position < 1 || position > size()) {
        return nullptr;
    }
    return &teams[static_cast<std::size_t>(position - 1)];
}

const TeamList DomesticClubNames{domesticClubNames};
const TeamList TrainerClubNames{trainerClubNames};
const TeamList AsianFriendlyClubNames{asianFriendlyClubNames};
const TeamList AsianCupClubNames{asianCupClubNames};
const TeamList FriendlyNationNames{friendlyNationNames};
const TeamList NationsCupNames{nationsCupNames};
const TeamList AsianFriendlyNationNames{asianFriendlyNationNames};
const TeamList AsianCupNationNames{asianCupNationNames};

namespace {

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

const std::array<const TeamList*, friendlyListCount> friendlyLists{&DomesticClubNames, &AsianFriendlyClubNames,
                                                                   &FriendlyNationNames, &AsianFriendlyNationNames};

} // namespace

const TeamKey* teamKey(std::string_view key) {
    for (const TeamKey& each : teamKeys) {
        if (each.key == key) {
            return &each;
        }
    }
    return nullptr;
}

const Team* teamOn(std::string_view key, int value) {
    const TeamKey* found = teamKey(key);
    return found ? found->list->at(value) : nullptr;
}

const TeamList* friendlyList(int number) {
    if (number < 1 || number > friendlyListCount) {
        return nullptr;
    }
    return friendlyLists[static_cast<std::size_t>(number - 1)];
}

int cheerFor(const TeamList& list, int position) {
    const bool opensWithBigClubs = &list == &DomesticClubNames || &list == &AsianFriendlyClubNames;
    if (opensWithBigClubs && position >= 1 && position <= clubsWithOwnCheer) {
        return position;
    }
    return commonCheer;
}

} // namespace chaman
