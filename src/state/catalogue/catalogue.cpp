/*
 * Calls the accessors of five catalogues and drops the results: a first call reads, checks and
 * keeps its catalogue for later ones.
 */
#include "state/catalogue/catalogue.h"

#include "state/catalogue/config.h"
#include "state/catalogue/country_code.h"
#include "state/catalogue/hero_data.h"
#include "state/catalogue/item_collection.h"
#include "state/catalogue/pet_collection.h"

namespace vantry {

void ReadEveryCatalogue() {
    Config::Instance();
    HeroData::Instance();
    PetCollection::Instance();
    ItemCollection::Instance();
    CountryCode::Instance();
}

}  // namespace vantry
