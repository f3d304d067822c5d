#pragma once
// The picture family's side of the ad facade: the facade's seams of this folder and of the core
// pointed at it, and the picture panels' reward, close and loaded steps the facade calls.

namespace picturegame {

/// Installs both directions; the facade itself may come and go, each call finds the live one.
void installAdSeams();

} // namespace picturegame
