#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vantry {

class Fields;
class Node;

/// How a skin is earned.
enum class EHeroTypeUnlock {
    Coin = 0,
    DailyReward = 1,
    VideoReward = 2,
    Halloween = 3,
    Christmas = 4,
    LunarNewYear = 5,
    Patrick = 6,
    Easter = 7,
    GiftCode = 20,
    ShareFacebook = 30,
    Valentine = 31,
};

/// Which of the timed event's rewards a skin is.
enum class EventValentine { None, Hero, Princess, Princess1, Hero2, Hero3, Noel };

/// One skin of the hero or the princess.
struct Info {
    EventValentine ValentineType = EventValentine::None;
    EHeroTypeUnlock typeUnlock = EHeroTypeUnlock::Coin;
    int price = 0;
    /// The gold medals that an event skin takes.
    int NumBerGoldEvent = 0;
    bool hasPet = false;
    bool isAvailable = false;

    void Describe(Fields& fields);
    bool operator==(const Info&) const = default;
};

/// The skins, from the catalogue "SkinDatas", and the rules that name them. Skins are counted from 0.
struct HeroData {
    /// The name of the hero's skeleton, which holds every skin.
    std::string heroDataAsset;
    std::vector<Info> infos;
    std::vector<Info> infoPrincess;

    /// The skins that holy water gives the hero and the princess.
    static constexpr const char* TransformSuperMan = "SuperMan/Main";
    static constexpr const char* TransfromWonder = "Wonder";

    static const HeroData& Instance();
    static int Length() { return static_cast<int>(Instance().infos.size()); }
    static int LengthPrincess() { return static_cast<int>(Instance().infoPrincess.size()); }
    static const std::string& HeroDataAsset() { return Instance().heroDataAsset; }

    /// A hero's skin, and his skin once he holds the sword; empty texts past the last hero.
    static std::pair<std::string, std::string> SkinHeroByIndex(int index);
    static std::string SkinPrincessByIndex(int index);

    /// The names by which analytics knows the skins.
    static std::string NameHeroWithIndex(int index);
    static std::string NamePrincessWithIndex(int index);

    /// A skin's record; an all-zero one past the end.
    static Info HeroInfoByIndex(int index);
    static Info PrincessInfoByIndex(int index);

    /// Whether a hero comes with a companion, and that companion's skin.
    static std::pair<bool, std::string> HeroHasPetByIndex(int index);

    /// The princess's two animations for handing over this level's egg shard.
    static std::pair<std::string, std::string> GetAnimationPetGiveEgg();

    /// The heroes not yet owned that coins or a video would unlock, by index. The save holder must exist.
    static std::map<int, Info> HeroCanCollect();

    void Describe(Fields& fields);
    void Finish(const Node& document) const;
};

}  // namespace vantry
