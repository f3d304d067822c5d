#pragma once
// The test panel's input: a number sets coins or progress, anything else the test country and
// the country tests drawn from it. Only in test mode; a negative number is refused.

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TypeRegistry.hpp"

#include <string>

namespace platform {
class Text;
} // namespace platform

namespace services {

/// The test input. Main thread only.
class cheluetest : public platform::Component {
public:
    /// The stored test country.
    static inline const std::string kCountryKey = "Contry";

    /// The input text.
    platform::Ref<platform::Text> t;

    /// Registers the input field and the button's method.
    static void bind(platform::TypeBuilder<cheluetest>& t);
    /// Applies the input and empties it (test mode only).
    void button();

private:
    static void applyNumber(int number);
    static void applyCountry(const std::string& text);
};

} // namespace services
