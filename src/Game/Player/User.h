#pragma once
// The client's one record of the logged-in player: the login identity, the three common form fields every
// game-server request carries ("pid", "uid", "token") and the chosen server entry. Process-wide; every member
// is static. The login flow fills the identity and entry fields.

#include <cstdint>
#include <string>
#include <vector>

class User {
  public:
    static inline bool logged_in = false;
    static inline std::string passport;
    static inline std::string pid;
    static inline int id = 0;
    static inline int server_group_id = 0;
    static inline bool is_review_server = false;
    static inline std::string uid;
    static inline std::string token;
    static inline std::uint32_t entry_id = 0;
    static inline std::string entry_name;
    static inline int entry_open_time = 0;
    static inline bool is_kfhd_open = false;
    static inline bool is_czhd_open = false;
    static inline std::uint32_t server_id = 0;
    static inline std::vector<int> bind_types;
    static inline int passport_user_count = 0;
    static inline bool is_dev = false;
    static inline int level = 0;
    static inline bool in_create_guide = false;
    static inline int create_net_error = 0;
    static inline int try_login_times = 0;
    static inline int skip_guide = 0;
    static inline std::string FCM_Token = "null";
};
