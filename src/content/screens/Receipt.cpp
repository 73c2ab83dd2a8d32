/*
 * Builds the one receipt that all the houses share. Every DeliverOrder is given the same lines,
 * fee, total and "Collect" button, so whichever house is delivered to can fill them in, and only
 * one can use them at a time. Doubling the reward goes to DliveryController instead.
 */
#include "content/screens/DeliveryScreens.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"

namespace pantry {
namespace {

// Headings and figures are both made by addFigure with this width, while the item's name takes up
// the rest of the row. That is what keeps the columns lined up.
constexpr float figureWidth = 54;

Label addFigure(const Panel& line, std::string text = "", float size = theme::body, Color color = theme::ink) {
    return line.label(std::move(text), size, color).width(figureWidth).align(anchors::right);
}

void addHeadings(const Panel& paper) {
    const Panel line = paper.row(4).wide();
    line.label("Item", theme::small, theme::muted).grow().align(anchors::left);
    for (const char* heading : {"Qty", "Price", "Total"})
        addFigure(line, heading, theme::small, theme::muted);
}

// Makes one row and appends it to the six lists of every house. Each call adds one entry to each
// list, so an index means the same row for all of them.
void addLine(const Panel& paper, const Destinations& houses) {
    const Panel line = paper.row(4).wide().hidden();
    const Piece<Image> picture = line.picture(nullptr, 32);
    const Label name = line.label("").grow().align(anchors::left);
    const Label quantity = addFigure(line), price = addFigure(line), total = addFigure(line);
    for (const Ref<DeliverOrder>& house : houses) {
        house->TotalProducts.push_back(line);
        house->img_Product.push_back(picture);
        house->txt_ProductName.push_back(name);
        house->txt_ProductQuantity.push_back(quantity);
        house->txt_ProductPrice.push_back(price);
        house->txt_ProductTotalPrice.push_back(total);
    }
}

} // namespace

void addReceipt(DliveryController& delivery, const Destinations& houses, const Panel& canvas) {
    const Dialog card = canvas.dialog("Receipt", "Receipt", 350);
    const Panel paper = card.tile().wide().padding(10, 8).gap(3);
    addHeadings(paper);
    for (int i = 0; i < orderLines; ++i)
        addLine(paper, houses);
    paper.divider();
    const Label fee = paper.moneyFigure("Delivery fee", theme::ink, Icon::Bicycle);

    const Panel sum = card.tile(theme::sand).flow(Flow::Row).wide().height(44).padding(10, 0);
    sum.badge(Icon::Wallet, 26, theme::green);
    sum.label("You earn", theme::large, theme::muted).grow().align(anchors::left);
    const Label total = sum.money(theme::huge, theme::gain);

    const Panel choices = card.row().wide();
    delivery.DoubleRewardBttn = choices.adButton("Double")
                                    .named("DoubleReward")
                                    .grow()
                                    .bind(delivery, &DliveryController::DoubleDeliveryReward);
    // No action is bound at this point; the button is handed to every house below.
    const Piece<Button> collect = choices.button("Collect", Icon::Check, theme::green, SoundClips::ProductSale).grow();

    // A house left out of this loop would have no receipt to fill, and a new shared widget must be
    // handed over here too.
    for (const Ref<DeliverOrder>& house : houses) {
        house->ReciptPanel = card;
        house->txt_DeliveryCharges = fee;
        house->txt_TotalPrice = total;
        house->btn_Collect = collect;
    }
}

} // namespace pantry
