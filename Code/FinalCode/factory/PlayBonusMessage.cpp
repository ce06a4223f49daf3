/*
 * Centres a box picture and, inside it, a label that starts empty.
 */
#include "factory/PlayBonusMessage.h"

namespace lolly {

void PlayBonusMessage::init()
{
    textBox = place("3_FlavorSelection/text_box.png", kCenter);
    textLabel = textBox->place(makeLabel("", 35), kCenter);
}

} // namespace lolly
