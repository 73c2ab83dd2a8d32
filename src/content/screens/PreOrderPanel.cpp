/*
 * Builds the dialog that announces a new order, with hidden lines that DliveryController receives
 * in parallel lists.
 */
#include "content/screens/DeliveryScreens.h"
#include "game/delivery/DliveryController.h"

namespace pantry {

void addPreOrderPanel(DliveryController& delivery, const Panel& canvas) {
    const Dialog card = canvas.dialog("PreOrder", "New order", 300);
    delivery.PreOrderPanel = card;

    const Panel lines = card.row(8);
    // Each round adds one entry to each of the four lists, so index i stands for one line
    // throughout.
    for (int i = 0; i < orderLines; ++i) {
        const Panel line = lines.tile().width(126).gap(0).hidden();
        delivery.PreOrders.push_back(line);
        delivery.img_PreOrder.push_back(line.picture(nullptr, 72));
        delivery.txt_PreOrderName.push_back(line.label("").wide());
        const Panel count = line.pill(theme::orange).padding(8, 1).gap(1).at(anchors::topRight, {-5, 5});
        count.label("×", theme::body, theme::white);
        delivery.txt_PreOrderQuantity.push_back(count.label("", theme::large, theme::white));
    }
    card.paragraph("Fetch the crate from your bicycle, fill it at the shelves and ride!");
    // Passes from the announcement to the list on the order card, which addOrderCard stores in
    // OrderPanel.
    card.button("Let's go", Icon::Basket).named("StartOrder").width(160).hides(card).shows(delivery.OrderPanel);
}

} // namespace pantry
