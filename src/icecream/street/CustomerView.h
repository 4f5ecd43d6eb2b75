#pragma once

#include "icecream/street/IDepthSortable.h"
#include "platform/display/Sprite.h"

namespace brenlow {

class Customer;

/// A walker as the player sees it: a figure and, for one who comes for an ice cream, a mood bubble.
class CustomerView : public Sprite, public IDepthSortable {
public:
    explicit CustomerView(std::shared_ptr<Customer> customer);

    /// Follows the walker.
    void update(double dt = 0);
    const Customer& customer() const { return *_customer; }

    std::int32_t renderDepth() const override { return _renderDepth; }
    void setRenderDepth(std::int32_t depth) override { _renderDepth = depth; }

private:
    void addBubble();
    void stepOutOfLine();

    std::shared_ptr<Customer> _customer;
    std::int32_t _renderDepth = 0;
};

} // namespace brenlow
