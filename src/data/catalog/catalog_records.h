#pragma once

#include <QStringList>

#include "platform/json.h"

/// The rows of the catalog's tables. Each throws for a row that lacks one of its columns.
namespace Corvane::DataPool {

/// Item ids and the kinds of money share one range of numbers.
struct ItemDefine {
    static constexpr char kKeyColumn[] = "item_id";
    explicit ItemDefine(const Json& row);
    QString ToString() const;

    uint16_t ItemType;
    bool IsProperty, IsPeriod;
    uint32_t PeriodSec;
    int64_t Worth;
    QString TicketName, Desc;
    bool IsTicket;
};

/// So many of one item.
struct ProductDefine {
    static constexpr char kKeyColumn[] = "product_uid";
    explicit ProductDefine(const Json& row);
    QString ToString() const;

    QString ItemID;
    uint64_t Origin, Count;
    QString ExtraPercent, Name, Term;
};

struct PackageDefine {
    static constexpr char kKeyColumn[] = "package_id";
    explicit PackageDefine(const Json& row);
    QString ToString() const;

    /// Keys of the product table.
    QStringList Products;
    QString Desc;
};

struct ShopDefine {
    static constexpr char kKeyColumn[] = "shop_id";
    explicit ShopDefine(const Json& row);
    QString ToString() const;

    uint16_t ShopType;
    QString PackageId;
    uint16_t WheelGroup, PriceType;
    uint64_t Price;
    bool IsInApp, IsWheel;
    uint16_t InAppId;
};

struct InAppDefine {
    static constexpr char kKeyColumn[] = "inapp_id";
    explicit InAppDefine(const Json& row);
    QString ToString() const;

    QString Id, Name, Currency;
    uint32_t Price;
    uint16_t ShopId;
};

/// The price of something thrown at a table.
struct BuyActionDefine {
    static constexpr char kKeyColumn[] = "action_id";
    explicit BuyActionDefine(const Json& row);
    QString ToString() const;
    QString PriceText() const;

    uint16_t PriceType;
    uint32_t Price;
    uint16_t Value;
    QString Desc;
};

struct WheelDefine {
    static constexpr char kKeyColumn[] = "wheel_id";
    explicit WheelDefine(const Json& row);
    QString ToString() const;

    uint16_t WheelGroup, Prob;
    QString ProductId;
};

struct MissionDefine {
    static constexpr char kKeyColumn[] = "mid";
    explicit MissionDefine(const Json& row);
    QString ToString() const;

    uint16_t GoalCnt;
    QString PackageID, Desc;
};

/// One blind level; HandSeq numbers the levels of a group from 1.
struct BlindUpDefine {
    static constexpr char kKeyColumn[] = "id";
    explicit BlindUpDefine(const Json& row);

    uint16_t BlindUpGroup, HandSeq;
    uint64_t SB, BB, Ante;
};

}  // namespace Corvane::DataPool
