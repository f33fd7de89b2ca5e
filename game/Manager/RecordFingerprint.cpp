/*
 * Turns a record into a 64-bit number by mixing its fields, in a fixed order, into one running
 * state. The public overloads start from a fresh Hasher, whose call operator picks by type between
 * raw bytes, strings, containers and a Fields overload. Fields feeds the members back through the
 * same operator, so nested records recurse. Lengths and presence go in ahead of contents, which
 * keeps neighbouring fields from blurring together.
 */
#include "game/Manager/RecordFingerprint.h"

#include "game/Data/JsonField.h"

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using jsonfield::IsMap;
using jsonfield::IsOptional;
using jsonfield::IsVector;

// Eight bytes at a time, each step a multiply and a rotate; not meant to resist a chosen
// input, only to tell one state of a record from the next.
class Hasher {
public:
    // The XOR, the odd multiplier and the shift-XOR are each reversible, so two different words
    // fed to the same state leave different states.
    void Word(uint64_t word) {
        m_State = (m_State ^ word) * 0x9E3779B97F4A7C15ull;
        m_State ^= m_State >> 29;
    }
    // The size goes in first, so "ab","c" and "a","bc" differ. Eleven bytes feed three words: 11,
    // the first eight bytes, then the last three padded with zeros. Empty input feeds just the 0.
    void Bytes(const void* data, size_t size) {
        Word(size);
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t word;
            // Copying rather than casting the pointer keeps this valid for data that is not 8-byte
            // aligned.
            std::memcpy(&word, p, 8);
            Word(word);
        }
        if (size > 0) {
            uint64_t word = 0;
            std::memcpy(&word, p, size);
            Word(word);
        }
    }
    uint64_t Result() const {
        // Multiplication carries only towards the high bits, so the shifts bring those back down
        // into the low ones.
        uint64_t h = m_State;
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return h;
    }

    // Returns the hasher so that calls chain: h(a)(b) feeds a, then b.
    template <class T>
    Hasher& operator()(const T& value);

private:
    uint64_t m_State = 0x243F6A8885A308D3ull;
};

// Reached just for types that fall through to the operator's last branch. A new non-trivial type
// derived from ItemData needs its own overload, or it would bind to this one and its added fields
// would go unnoticed.
void Fields(Hasher& h, const ItemData& d) { h(d.id)(d.unlocked); }
void Fields(Hasher& h, const PipeSkinData& d) {
    // The cast selects the base overload; without it this function would call itself forever.
    Fields(h, static_cast<const ItemData&>(d));
    h(d.pourAnimOffset)(d.pourPivotArr)(d.waterField)(d.corkFrontTargetPos)(d.corkBackTargetPos)(d.corkType);
}
void Fields(Hasher& h, const BackgroundData& d) { Fields(h, static_cast<const ItemData&>(d)); }
void Fields(Hasher& h, const Data::ItemData::PaletteColorData& d) {
    Fields(h, static_cast<const ItemData&>(d));
    h(d.adFinish);
}
void Fields(Hasher& h, const Data::ItemData::PaletteData& d) {
    Fields(h, static_cast<const ItemData&>(d));
    h(d.paletteColorList);
}
void Fields(Hasher& h, const ShopData& d) {
    h(d.CurrentPipeSkin)(d.currentPipeSkinGroup)(d.CurrentBackground)(d.currentBackgroundGroup);
    h(d.currentPaletteColorIds)(d.redDotPipeShown);
    h(d.pipeSkinDatas)(d.backgroundDatas)(d.spPipeSkinDatas)(d.spBackgroundDatas)(d.paletteColorDataDic);
}
void Fields(Hasher& h, const DCMonthData& d) { h(d.Wins)(d.Crowns)(d.Trophies)(d.TotalDays)(d.daysData); }
void Fields(Hasher& h, const DailyChallengeData& d) {
    h(d.Bronze)(d.Silver)(d.Golden)(d.PendingGift)(d.monthsData)(d.daysData);
}
void Fields(Hasher& h, const UserAchieveData& d) {
    h(d.setID)(d.achieveID)(d.finishAmount)(d.isFinished)(d.isCollected)(d.finishDate)(d.finishCount)(d.isDoneToday);
}
void Fields(Hasher& h, const UserAchieveSaveData& d) { h(d.userAchieveDatas)(d.dogSleepTime)(d.dogNormalTime); }
void Fields(Hasher& h, const SpecialLevelProgressData& d) { h(d.specialLevelProgresses); }
void Fields(Hasher& h, const Data::ChallengeLevelProgressData& d) { h(d.challengeLevelProgressList); }

template <class T>
Hasher& Hasher::operator()(const T& value) {
    // Tested first, so a raw pointer field would be hashed as an address, not as what it points
    // at.
    if constexpr (std::is_trivially_copyable_v<T>) {
        // Plain fields, taken byte for byte (their padding too, which at worst makes an
        // unchanged record look changed once, never the other way round).
        Bytes(&value, sizeof value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Bytes(value.data(), value.size());
    } else if constexpr (IsOptional<T>::value) {
        // An empty optional feeds 0, while one holding an empty string feeds 1 and then the length
        // 0.
        Word(value.has_value());
        if (value)
            (*this)(*value);
    } else if constexpr (IsVector<T>::value) {
        if constexpr (std::is_trivially_copyable_v<typename T::value_type>) {
            Bytes(value.data(), value.size() * sizeof(typename T::value_type));
        } else {
            // Without the count, {"a"} followed by {} would feed the same words as {} followed by
            // {"a"}.
            Word(value.size());
            for (const auto& item : value)
                (*this)(item);
        }
    } else if constexpr (IsMap<T>::value) {
        // A std::map iterates in key order, so the order of insertion does not affect the result.
        Word(value.size());
        for (const auto& [key, item] : value)
            (*this)(key)(item);
    } else {
        Fields(*this, value);
    }
    return *this;
}

template <class T>
uint64_t Fingerprint(const T& record) {
    Hasher h;
    h(record);
    return h.Result();
}

} // namespace

// UserData, SettingsData, DailyRefreshData and UserFirebaseData have no Fields overload of their
// own and rely on the byte branch; giving one a std::string member calls for an overload.
uint64_t RecordFingerprint::Of(const UserData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const SettingsData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const ShopData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const DailyChallengeData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const UserAchieveSaveData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const DailyRefreshData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const SpecialLevelProgressData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const Data::ChallengeLevelProgressData& record) { return Fingerprint(record); }
uint64_t RecordFingerprint::Of(const UserFirebaseData& record) { return Fingerprint(record); }
