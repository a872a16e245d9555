#pragma once

#include <array>

namespace huevella {

/// What the completion screen says about a picture.
inline constexpr std::array GENERAL_PRAISE{"Cool!",
                                           "Radical",
                                           "You're Special!",
                                           "Excellent!",
                                           "Nice one!",
                                           "You're Inspiring!",
                                           "Your help counts!",
                                           "Beautiful!",
                                           "Well done!",
                                           "That's incredible!",
                                           "Brilliant!",
                                           "Great effort!",
                                           "Magnificent!",
                                           "What an imagination!",
                                           "Keep on trying!",
                                           "How extraordinary!",
                                           "Good try!",
                                           "Right on!",
                                           "You're getting better!",
                                           "How artistic!",
                                           "Wow!",
                                           "Wonderful!",
                                           "Adorable!",
                                           "Lovely!",
                                           "Incomparable!!",
                                           "Congratulations!",
                                           "You've made progress!",
                                           "I love it!",
                                           "Glowing!",
                                           "Pretty!",
                                           "Outstanding effort!",
                                           "Extra special work"};

/// And about something to eat.
inline constexpr std::array FOOD_PRAISE{"Looks delicious!", "Mouthwatering!",
                                        "It looks absolutely tasty!", "Flavorful!"};

}  // namespace huevella
