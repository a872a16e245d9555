#pragma once

// All that a screen is built from. A widget makes a child of `parent` and returns it, or its main
// component; place it through its rectangle:
//
//     UiRect& screen = SafeArea(ScreenCanvas("Home"));
//     UiRect& card = Card(screen, "Offer").AlongTop(400, 200, Theme::MARGIN);
//     Label(card, "Title", "A new picture!", TextLook::Heading).Area().AlongTop(120);
//     PrimaryButton(card, "Open", "Open").Area().CenterAt(Anchor::BOTTOM, {0, 110}, BUTTON_SIZE);

#include "app/theme/Buttons.h"
#include "app/theme/Dialog.h"
#include "app/theme/Graphics.h"
#include "app/theme/Surfaces.h"
#include "app/theme/Theme.h"
