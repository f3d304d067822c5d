#include "wordwheel_front/CrossPause.hpp"

#include "wordwheel_front/Seams.hpp"

namespace wordwheel_front {

void CrossPause::openbtn() { seam::tanchuang_CreatPopupForName(kTemplate, 0, true); }

} // namespace wordwheel_front
