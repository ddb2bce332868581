#include "data/catalog/catalog_records.h"

#include <QLocale>

#include "data/fields.h"
#include "engine/format.h"

namespace Corvane::DataPool {

ItemDefine::ItemDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("item_type", ItemType);
    fields.Read("is_property", IsProperty);
    fields.Read("is_period", IsPeriod);
    fields.Read("period_sec", PeriodSec);
    fields.Read("worth", Worth);
    fields.Read("ticket_name", TicketName);
    fields.Read("des", Desc);
    fields.Read("ticket_type", IsTicket);
}

QString ItemDefine::ToString() const {
    return Format(
        "ItemType: {0} IsProperty: {1} IsPeriod: {2} PeriodSec: {3} Worth: {4} TicketName: {5} Desc: {6} IsTicket: {7}",
        ItemType, IsProperty, IsPeriod, PeriodSec, Worth, TicketName, Desc, IsTicket);
}

ProductDefine::ProductDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("item_id", ItemID);
    Origin = fields.GetFromText<uint64_t>("origin");
    Count = fields.GetFromText<uint64_t>("count");
    fields.Read("extra_percent", ExtraPercent);
    fields.Read("product_name", Name);
    fields.Read("translation_term", Term);
}

QString ProductDefine::ToString() const {
    return Format("ItemID : {0} Origin : {1} Count : {2} ExtraPercent : {3} Name : {4} Term : {5}", ItemID, Origin,
                  Count, ExtraPercent, Name, Term);
}

PackageDefine::PackageDefine(const Json& row) {
    const Fields fields(row);
    const Json uids = Embedded(fields.Raw("products"));
    if (!uids.is_array() || !std::ranges::all_of(uids, &Json::is_number_integer)) {
        throw std::invalid_argument("A package's products are no list of whole numbers");
    }
    for (const Json& uid : uids) Products.append(CommonUtil::ConvertTo<QString>(uid));
    fields.Read("des", Desc);
}

QString PackageDefine::ToString() const {
    return Format("Products: [{0}] Desc : {1}", Products.join(", "), Desc);
}

ShopDefine::ShopDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("shop_type", ShopType);
    fields.Read("package_id", PackageId);
    fields.Read("wheel_group", WheelGroup);
    fields.Read("price_type", PriceType);
    fields.Read("price", Price);
    fields.Read("is_inapp", IsInApp);
    fields.Read("is_wheel", IsWheel);
    fields.Read("inapp_id", InAppId);
}

QString ShopDefine::ToString() const {
    return Format(
        "ShopType: {0} PackageId : {1} WheelGroup : {2} PriceType : {3} Price : {4} IsInApp : {5} IsWheel : {6} "
        "InAppId : {7}",
        ShopType, PackageId, WheelGroup, PriceType, Price, IsInApp, IsWheel, InAppId);
}

InAppDefine::InAppDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("product_id", Id);
    fields.Read("product_name", Name);
    fields.Read("currency", Currency);
    fields.Read("price", Price);
    fields.Read("shop_id", ShopId);
}

QString InAppDefine::ToString() const {
    return Format("Id: {0} Name: {1} Currency: {2} Price: {3} ShopId: {4}", Id, Name, Currency, Price, ShopId);
}

BuyActionDefine::BuyActionDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("price_type", PriceType);
    fields.Read("price", Price);
    fields.Read("value", Value);
    fields.Read("des", Desc);
}

QString BuyActionDefine::ToString() const {
    return Format("PriceType: {0} Price : {1} Value : {2} Desc : {3}", PriceType, Price, Value, Desc);
}

QString BuyActionDefine::PriceText() const {
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(Price);
}

WheelDefine::WheelDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("wheel_group", WheelGroup);
    fields.Read("prob", Prob);
    fields.Read("product_id", ProductId);
}

QString WheelDefine::ToString() const {
    return Format("WheelGroup: {0} Prob : {1} ProductId : {2}", WheelGroup, Prob, ProductId);
}

MissionDefine::MissionDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("goalCnt", GoalCnt);
    fields.Read("package_id", PackageID);
    fields.Read("des", Desc);
}

QString MissionDefine::ToString() const {
    return Format("GoalCnt {0} PackageID {1} Desc {2}", GoalCnt, PackageID, Desc);
}

BlindUpDefine::BlindUpDefine(const Json& row) {
    const Fields fields(row);
    fields.Read("blindup_group", BlindUpGroup);
    fields.Read("hand_seq", HandSeq);
    fields.Read("sb", SB);
    fields.Read("bb", BB);
    fields.Read("ante", Ante);
}

}  // namespace Corvane::DataPool
