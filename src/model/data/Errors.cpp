/*
 * Maps the server's error codes to texts in the player's language. The table pairs each code with
 * a pointer to a member of Lang, and errorText applies that pointer to the Lang it is given, so
 * one constant table serves all languages. Codes without a row, and rows whose text is empty, fall
 * back to the server's own message.
 */
#include "model/data/Errors.h"

#include "model/data/Lang.h"

namespace vantrel {

namespace {

// Several codes may share a text: 5, 35 and 54 all lead to sentence_no_dm. A code should have one
// row only, since the first row with a text wins.
struct ErrorEntry {
    int code;
    // Points to a field of Lang, not to a string, so a misspelt key does not compile. The odd
    // spellings in the table are those of the fields themselves and must match them.
    std::string Lang::*text;
};

/// Holds keys, not texts, so it follows the language by itself.
constexpr ErrorEntry ERRORS[] = {
    // Buildings
    {5, &Lang::sentence_no_dm},
    {6, &Lang::sentence_no_dm_store},
    {7, &Lang::sentence_no_resource},
    {8, &Lang::sentence_no_available_on_moon},
    {9, &Lang::sentence_shield_purchase_cooldown},
    {10, &Lang::sentence_building_pos_invalid},
    {11, &Lang::sentence_building_queue_full},
    {12, &Lang::sentence_planet_field_full},
    {13, &Lang::sentence_max_level_reached},
    {14, &Lang::sentence_no_resource_build},
    {15, &Lang::sentence_need_robot_factory_lv2},
    // Research and shipyard
    {31, &Lang::sentence_no_lab},
    {32, &Lang::sentence_research_full},
    {33, &Lang::sentence_research_max_lv},
    {34, &Lang::sentence_no_resource_research},
    {35, &Lang::sentence_no_dm},
    {36, &Lang::sentence_no_shipyard},
    {37, &Lang::sentence_ship_queue_full},
    {38, &Lang::sentence_research_working},
    // Items
    {52, &Lang::sentence_invalid_resource_id},
    {53, &Lang::sentence_invalid_item_id},
    {54, &Lang::sentence_no_dm},
    {55, &Lang::sentence_invalid_item_id},
    {59, &Lang::sentence_purchase_quantity_error},
    // Alliances
    {70, &Lang::sentence_no_search_alliance},
    {71, &Lang::sentence_noright_view_member},
    {72, &Lang::sentence_noright_manange_member},
    {73, &Lang::sentence_noright_handle_application},
    {74, &Lang::sentense_noright_dismiss_alliance},
    {75, &Lang::sentense_noright_transfer_alliance},
    {76, &Lang::sentence_alliance_slogan_require},
    {77, &Lang::sentence_alliance_name_require},
    {78, &Lang::sentence_invalid_alliance_name},
    {79, &Lang::sentence_alliance_exist},
    {80, &Lang::sentence_invalid_alliance_id},
    {81, &Lang::sentence_founder_cannot_leave},
    {82, &Lang::sentence_alliance_close_apply},
    // Account and login
    {100, &Lang::sentence_server_maintaining},
    {101, &Lang::sentence_permission_denied},
    {102, &Lang::sentence_session_lost},
    {103, &Lang::sentence_invalid_user_id},
    {104, &Lang::sentence_no_session},
    {105, &Lang::sentence_planet_name_empty},
    {106, &Lang::sentence_no_main_planet},
    {107, &Lang::sentence_player_name_exist},
    {108, &Lang::sentence_invalid_user_name},
    {109, &Lang::sentence_already_register},
    {110, &Lang::sentence_invalid_psw},
    {111, &Lang::sentence_seesion_refreshed},
    {112, &Lang::sentence_invalid_email},
    {113, &Lang::sentence_email_exist},
    {114, &Lang::sentence_no_this_account},
    {115, &Lang::phrase_wrong_psw},
    {116, &Lang::sentence_invalid_login_user_id},
    {117, &Lang::sentence_in_game_already},
    {118, &Lang::sentence_invalid_invitation},
    {119, &Lang::sentence_invalid_brisol_seesion},
    {120, &Lang::sentence_no_this_user},
    {121, &Lang::sentence_client_out_date},
    {123, &Lang::sentence_invalid_lang_name},
    {124, &Lang::sentence_not_in_tournament},
    {125, &Lang::sentence_invalid_planet_operation},
    {126, &Lang::sentence_only_owner_operation},
    // Missions, the warp gate and the radar
    {200, &Lang::sentence_mission_unavailable_fleet},
    {201, &Lang::sentence_mission_expired},
    {202, &Lang::sentence_invalid_hold_time},
    {203, &Lang::sentence_your_own_planet},
    {204, &Lang::sentence_illeagal_target_planet},
    {205, &Lang::sentence_need_good_trans},
    {206, &Lang::sentence_fleet_slot_full},
    {208, &Lang::sentence_ship_num_error},
    {209, &Lang::sentence_upgrade_expedition_to_more},
    {210, &Lang::sentence_need_upgrade_expedition},
    {213, &Lang::sentence_donot_attack},
    {215, &Lang::sentence_target_tooweak},
    {216, &Lang::sentence_target_toostrong},
    {217, &Lang::sentence_no_alliance_depot},
    {218, &Lang::sentence_cannot_deploy_diff_alliance},
    {219, &Lang::sentence_no_deu_mission},
    {220, &Lang::sentence_no_deu_storage_fly},
    {221, &Lang::sentence_attack_unavailable},
    {222, &Lang::sentence_max_exploration},
    {223, &Lang::sentence_gate_not_same_moon},
    {224, &Lang::sentence_gate_already_use},
    {225, &Lang::sentence_gate_no_target},
    {226, &Lang::sentence_gate_no_ready_target},
    {227, &Lang::sentence_gate_error_data},
    {228, &Lang::sentence_no_radar_on_moon},
    {229, &Lang::sentence_radar_outof_range},
    {230, &Lang::sentence_gas_to_scan},
};

} // namespace

// Returns a copy, so the result stays as it was when the language changes later. It is empty only
// when no text of ours fits and err_msg is empty too.
std::string errorText(const Lang& lang, int code, std::string_view err_msg) {
    // Goes through the rows one by one, so they need no order; the grouping is for the reader.
    for (const ErrorEntry& entry : ERRORS) {
        // The second test matters for a language whose table lacks this text: an empty one is
        // passed over, so that the player is not shown a blank message.
        if (entry.code == code && !(lang.*entry.text).empty())
            return lang.*entry.text;
    }
    // Code 122, for one, has no row, so its err_msg is shown unchanged, in whatever language the
    // server wrote it.
    return std::string(err_msg);
}

} // namespace vantrel
