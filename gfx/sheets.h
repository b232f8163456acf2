// Where every picture lies on the two sprite sheets. The sheets are drawn by
// tools/sheetgen from these same rectangles and cut by the game with them.
#pragma once

// A rectangle of one sheet.
struct Sprite {
    int x, y, w, h;
};

namespace sprites {

// The card sheet, 640 x 480 (image sheet1).
constexpr int card_sheet_w = 640, card_sheet_h = 480;
// The table sheet, 639 x 480 (image sheet2).
constexpr int table_sheet_w = 639, table_sheet_h = 480;

// ---- card sheet ----
// Card faces lie in rows spades, hearts, diamonds, clubs and columns 2..ace,
// 49 pixels apart, with black lines between them.
constexpr Sprite card_on_table(int suit, int rank) { return {49 * (rank - 2) + 1, 81 * suit, 48, 80}; }
// The face with its black lines: left, right, and above (below for spades).
constexpr Sprite card_in_hand(int suit, int rank)
{
    return {49 * (rank - 2), 81 * suit - (suit > 0 ? 1 : 0), 50, 81};
}
constexpr Sprite prompt_card(int suit) { return {197 + 49 * suit, 324, 48, 80}; }
constexpr Sprite prompt_card_any = {589, 324, 48, 80};
constexpr Sprite trick_pile = {396, 327, 90, 70};     // the West-East pile is its 88 x 70 cut
constexpr Sprite last_trick_panel = {384, 404, 72, 73};
constexpr Sprite suit_icon_light(int suit) { return {464 + 12 * suit, 427, 11, 11}; }
constexpr Sprite suit_icon_dark(int suit) { return {323 + 12 * suit, 406, 11, 11}; }
constexpr Sprite vul_both = {8, 356, 78, 40};
constexpr Sprite vul_ns = {87, 356, 78, 40};
constexpr Sprite vul_none = {8, 401, 78, 40};
constexpr Sprite vul_we = {87, 401, 78, 40};
constexpr Sprite contract_box_top = {194, 405, 82, 51};
constexpr Sprite contract_box_bottom = {287, 428, 82, 30};
constexpr Sprite alert_s = {6, 464, 11, 11};
constexpr Sprite alert_b = {18, 464, 11, 11};
constexpr Sprite alert_j = {30, 464, 11, 11};
constexpr Sprite alert_g = {42, 464, 11, 11};
constexpr Sprite white_patch = {16, 20, 20, 20};       // inside the two of spades
constexpr Sprite fan_patch_tl = {0, 325, 3, 3};
constexpr Sprite fan_patch_bl = {0, 329, 3, 3};
constexpr Sprite fan_patch_tr = {0, 334, 4, 4};        // also cut 3 x 4
constexpr Sprite fan_patch_black = {4, 325, 3, 3};

// ---- table sheet ----
constexpr Sprite player_north = {0, 0, 200, 90};
constexpr Sprite player_west = {0, 98, 100, 200};
constexpr Sprite player_east = {98, 85, 100, 200};
constexpr Sprite card_table_auction = {272, 88, 274, 210};
constexpr Sprite card_table_play = {272, 90, 276, 210};
constexpr Sprite new_hand = {180, 414, 72, 60};
constexpr Sprite logo = {395, 346, 146, 50};           // the auction screen cuts 156 x 50
constexpr Sprite button_replay = {570, 412, 68, 22};
constexpr Sprite button_continue = {570, 458, 68, 22};
constexpr Sprite felt_patch = {360, 160, 40, 14};
constexpr Sprite bid_digit(int d) { return {240 + 14 * (d - 1), 11, 14, 12}; }
constexpr Sprite bid_double = {344, 11, 28, 12};
constexpr Sprite bid_redouble = {376, 11, 28, 12};
constexpr Sprite bid_pass = {405, 11, 28, 12};
constexpr Sprite bid_prompt = {438, 11, 16, 11};
constexpr Sprite bid_nt = {458, 11, 26, 14};
// Suit symbols of the calls, by Suit: spade, heart, diamond, club.
constexpr Sprite bid_suit(int suit)
{
    return {suit == 0 ? 494 : suit == 1 ? 511 : suit == 2 ? 528 : 544, 10, 16, 16};
}
constexpr Sprite felt_corner_tl = {87, 385, 4, 5};
constexpr Sprite felt_corner_bl = {87, 459, 4, 5};
constexpr Sprite felt_corner_tr = {130, 385, 5, 5};
constexpr Sprite felt_corner_br = {130, 459, 5, 5};

}  // namespace sprites
