/*
 * Loads small CSV tables into the product catalog and checks how cells are parsed, what a faulty
 * table leaves behind, and how blind levels and ticket names are looked up. Load fills the shared
 * catalog singleton, so a later load in a test works on what an earlier one left.
 */
#include "data/catalog/in_app_product_info.h"
#include "support/client_test.h"
#include "support/data_samples.h"

namespace Corvane::Samples {
namespace {

class CatalogTest : public ClientTest {
protected:
    DataPool::InAppProductInfo& catalog = DataPool::InAppProductInfo::Instance();
};

TEST_F(CatalogTest, AFaultyTableLeavesTheFormerOne) {
    // Columns are matched by heading, so their order is free and the unknown "extra" is ignored.
    // Leading zeros go from the id, and <c> stands for a comma inside a cell.
    Load(Table::PackageDefine, "des,extra,products,package_id\nStarter,,\"[5,6]\",007\nOther,,[8<c>9],8\n");
    // In the first table 7 and 007 are the same id, which counts as a duplicate.
    for (const char* text :
         {"package_id,products,des\n7,[1],a\n007,[2],b", "package_id,products\n1,[1]", "products,des\n[1],a",
          "package_id,products,des\n1,5,a", "package_id,products,des\n1,[1.5],a"}) {
        EXPECT_ANY_THROW(Load(Table::PackageDefine, text)) << text;
    }
    EXPECT_ANY_THROW(Load(Table::EnvDefine, "email_username,email_password\n"));
    EXPECT_EQ(catalog.PackageDefines.At("7").ToString(), "Products: [5, 6] Desc : Starter");
    EXPECT_EQ(catalog.PackageDefines.At("8").Products.join(' '), "8 9");
}

TEST_F(CatalogTest, ABadCellOnlyGivesItsDefault) {
    AllowError("value: many");
    Load(Table::MissionDefine, "mid,goalCnt,package_id,des\n1,many,4,Win\n2,,4,Play\n");
    EXPECT_EQ(catalog.MissionDefines.At("1").ToString(), "GoalCnt 0 PackageID 4 Desc Win");
    // The empty goalCnt in the second row becomes the default silently; only "many" is logged.
    EXPECT_EQ(CountLogged("ConvertTo"), 1);
}

TEST_F(CatalogTest, BlindLevelsAreFoundByGroup) {
    Load(Table::BlindUpDefine,
         "id,blindup_group,hand_seq,sb,bb,ante\n1,7,3,0,300,0\n2,7,1,0,100,0\n3,8,2,0,999,0\n4,7,2,0,200,0\n");
    // Levels outside the group are held to its ends: 0 gives the first blind and 25 the last.
    for (const auto& [level, bigBlind] : {std::pair(0, 100), {1, 100}, {2, 200}, {3, 300}, {25, 300}}) {
        EXPECT_EQ(catalog.GetBlindBB("7", level), bigBlind) << level;
    }
    EXPECT_EQ(catalog.GetLastHandSeq("7"), 3);
    EXPECT_EQ(catalog.GetFirstBB("7"), 100u);
    // Group 8 has no hand_seq 1, so there is no first blind to return.
    EXPECT_EQ(catalog.GetFirstBB("8"), 0u);
    EXPECT_EQ(catalog.GetLastHandSeq("07"), 0);
    EXPECT_EQ(catalog.GetBlindBB("07", 1), 0);
}

TEST_F(CatalogTest, TicketsAreNamedByItemOrProduct) {
    LoadTicket(300);
    ProductManager& products = ProductManager::Instance();
    // A number is looked up as an item and a text as a product, so "1001" finds nothing.
    EXPECT_EQ(products.GetTicketName(1001, 0), "T");
    EXPECT_EQ(products.GetTicketName("50", 3), "Tx3");
    EXPECT_EQ(products.GetTicketName("1001", 3), "");
    EXPECT_EQ(products.GetTicketName(2, 3), "");

    products.TicketTitle["1001"] = "From the server";
    LoadTicket(300);
    EXPECT_EQ(products.GetTicketName(1001, 0), "From the server");
}

}  // namespace
}  // namespace Corvane::Samples
