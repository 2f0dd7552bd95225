#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/render/sprite.h"

namespace vantry {

class Fields;

/// The countries that have a flag.
// clang-format off
enum class ECountryCode {
    IN, US, RU, ID, PK, DE, EG, PH, IQ, FR, JP, KR, UA, IR, GB, MY, BR, CA, UZ, TW, TR, BD, VN,
    KH, KZ, PL, DZ, ZA, MM, TH, AU, IT, LK, MA, MX, ES, NZ, CH, KG, SA, AR, BY, GR, CZ, HU, NL,
    HK, RO, CO, NP, PT, NO, PE, AZ, AE, AT, BG, JO, TN, TM, BE, LB, IL, VE, NG, RS, TJ, EC, CL,
    AF, SK, SY, GT, KE, YE, DO, LA, HR, SE, GE, LY, OM, MN, GH, SG, MD, PS, FI, BO, IE, AM, LT,
    DK, HN, SV, AL, QA, SI, CN, SD, LV, CR, UY, TZ, KW, MU, SN, UG, PA, JM, BA, FJ, PR, PY, TT,
    CY, ET, NI, CI, CM, HT, EE, RE, CD, SO, MG, GY, PG, ML, ZW, MK, BT, NA, BH, SR, XK, MV, BF,
    MT, BN, NC, GA, BJ, GP, CU, ME, TL, ZM, LU, BW, MZ, TG, GN, AO, PF, BZ, IS, MR, NE, TO, RW,
    MO, EH, BS, BB, DJ, KI, CV, GU, LC, MQ, WS, SL, SZ, MW, SB, KY, FM, CW, JE, GF, SC, YT, AG,
    GL, BI, LR, GM, VC, TD, CG, VI, CF, AS, PW, AD, GQ, MH, KM, GD, GI, LS, VU, MS, SS, DM, AW,
    LI, SX, BQ, BM, MF, SM, ER, ST, CK, KN, GW, VG, TV, TC, NR, FO, GG, MP, NU, AI, BL, MC, AX,
};
// clang-format on

template <>
inline constexpr int kEnumLimit<ECountryCode> = static_cast<int>(ECountryCode::AX) + 1;

/// A country and the name of its flag's sprite.
struct IconCountryCode {
    ECountryCode code;
    std::string icon;
};

/// The flags, from the catalogue "CountryCode".
struct CountryCode {
    /// One flag for each `ECountryCode`, in its order.
    std::vector<IconCountryCode> countryCodes;

    static const CountryCode& Instance();

    /// The flag of a code such as "US", or of a value written in decimal. A text that is neither gives the first flag,
    /// and a value past the list the empty sprite.
    Sprite GetIcon(std::string_view code) const;

    void Describe(Fields& fields);
    /// Throws, naming the package to install, if a flag is missing from the system.
    void Finish(const Node& document);

private:
    std::string pattern_;
    std::string package_;
    std::map<std::string, std::string> exceptions_;
};

}  // namespace vantry
