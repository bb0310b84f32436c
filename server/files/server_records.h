// The records of the server's files as the server and the configuration tool hold them: the three
// settings records, an application, a user, an address and a line of the log, byte for byte.
#pragma once

#include <cstdint>

#include "common/record_layout.h"

namespace qv::files {

#pragma pack(push, 1)

// SERVER-CONFIG-RECORD 1: the server's settings. Flags hold '0'/'1' unless said; a value the
// comment does not list reads as "other".
struct ServerConfigRecord {
  char CFG_MIN_CLIENT_VERSION[5];     // 9(5), lowest client version admitted at login
  char CFG_TITLE[50];
  char CFG_DESCRIPTION[50];
  char CFG_CONTACT[120];
  char CFG_LISTEN_IP[15];             // dotted; "0.0.0.0" all; not beginning with a digit = all
  char CFG_LISTEN_PORT[4];            // 9(4)
  char CFG_FILLER_1;
  char CFG_ADMIN_IP[15];              // kept for the configuration tool
  char CFG_ADMIN_PORT[4];             // 9(4)
  char CFG_FILLER_2;
  char CFG_RUN_MODE;                  // '3' normal, '2' deny new clients, '1' end after the last,
                                      // '4' end jobs and deny, '5' end jobs and end after the last
  char CFG_DEFAULT_PASSWORD[10];      // spaces: none asked; X'00': never set; ten X'FF': a verifier
  char CFG_RESERVED[3];               // the tool writes '0' at +276
  char CFG_REQUIRE_REGISTERED_IP;
  char CFG_REQUIRE_REGISTERED_USERS;
  char CFG_SEVERAL_PER_IP;            // '1' several connections per address
  char CFG_CONNECTIONS_PER_CLIENT;    // 9(1), 0 = unlimited
  char CFG_FILLER_3[4];
  char CFG_LOG_TO_FILE;
  char CFG_FARM_MODE;                 // '1' member with own files, '2' members share the files
  char CFG_MENU_IDLE_TIME;            // 9(1), units of 10 minutes
  char CFG_FARM_REMEMBER;
  char CFG_FARM_STRATEGY;             // 'B' balance, 'R' (or other) fill to the reserve
  char CFG_FILLER_4[95];              // X'00' after a conversion of an older file
};
QV_RECORD_SIZE(ServerConfigRecord, 387);
QV_FIELD_AT(ServerConfigRecord, CFG_TITLE, 5);
QV_FIELD_AT(ServerConfigRecord, CFG_DESCRIPTION, 55);
QV_FIELD_AT(ServerConfigRecord, CFG_CONTACT, 105);
QV_FIELD_AT(ServerConfigRecord, CFG_LISTEN_IP, 225);
QV_FIELD_AT(ServerConfigRecord, CFG_LISTEN_PORT, 240);
QV_FIELD_AT(ServerConfigRecord, CFG_ADMIN_IP, 245);
QV_FIELD_AT(ServerConfigRecord, CFG_ADMIN_PORT, 260);
QV_FIELD_AT(ServerConfigRecord, CFG_RUN_MODE, 265);
QV_FIELD_AT(ServerConfigRecord, CFG_DEFAULT_PASSWORD, 266);
QV_FIELD_AT(ServerConfigRecord, CFG_RESERVED, 276);
QV_FIELD_AT(ServerConfigRecord, CFG_REQUIRE_REGISTERED_IP, 279);
QV_FIELD_AT(ServerConfigRecord, CFG_REQUIRE_REGISTERED_USERS, 280);
QV_FIELD_AT(ServerConfigRecord, CFG_SEVERAL_PER_IP, 281);
QV_FIELD_AT(ServerConfigRecord, CFG_CONNECTIONS_PER_CLIENT, 282);
QV_FIELD_AT(ServerConfigRecord, CFG_LOG_TO_FILE, 287);
QV_FIELD_AT(ServerConfigRecord, CFG_FARM_MODE, 288);
QV_FIELD_AT(ServerConfigRecord, CFG_MENU_IDLE_TIME, 289);
QV_FIELD_AT(ServerConfigRecord, CFG_FARM_REMEMBER, 290);
QV_FIELD_AT(ServerConfigRecord, CFG_FARM_STRATEGY, 291);
QV_FIELD_AT(ServerConfigRecord, CFG_FILLER_4, 292);

// One farm member as clients see it.
struct FarmMember {
  char FARM_PUBLIC_IP[15];            // blank: slot not used
  char FARM_PUBLIC_PORT[4];           // 9(4)
  char FARM_IDENTITY[5];              // 9(5), the member's SERVER-IDENTITY
  char FARM_RESERVE[4];               // 9(4), per cent of seats kept for referred clients
  char FARM_DISABLED;                 // '1' removed for a while
  char FARM_LISTEN_PUBLIC;            // '1' listens on FARM-PUBLIC-PORT
};
QV_RECORD_SIZE(FarmMember, 30);
QV_FIELD_AT(FarmMember, FARM_PUBLIC_PORT, 15);
QV_FIELD_AT(FarmMember, FARM_IDENTITY, 19);
QV_FIELD_AT(FarmMember, FARM_RESERVE, 24);
QV_FIELD_AT(FarmMember, FARM_DISABLED, 28);
QV_FIELD_AT(FarmMember, FARM_LISTEN_PUBLIC, 29);

inline constexpr int kFarmMembers = 10;

// SERVER-CONFIG-RECORD 2: the farm members as clients see them.
struct ServerConfigFarmRecord {
  FarmMember FARM_MEMBER[kFarmMembers];
  char FARM_FILLER_1[50];             // kept as it stands
  char FARM_OLD_STRATEGY;             // where an older layout kept the strategy
  char FARM_FILLER_2[36];
};
QV_RECORD_SIZE(ServerConfigFarmRecord, 387);
QV_FIELD_AT(ServerConfigFarmRecord, FARM_FILLER_1, 300);
QV_FIELD_AT(ServerConfigFarmRecord, FARM_OLD_STRATEGY, 350);

// One farm member as the other members see it; 19 of its 38 bytes hold data.
struct FarmLanEntry {
  char FARM_LAN_IP[15];
  char FARM_LAN_PORT[4];              // 9(4)
  char FARM_LAN_FILLER[19];
};
QV_RECORD_SIZE(FarmLanEntry, 38);
QV_FIELD_AT(FarmLanEntry, FARM_LAN_PORT, 15);

// SERVER-CONFIG-RECORD 3: the farm members as they see each other.
struct ServerConfigLanRecord {
  FarmLanEntry FARM_LAN[kFarmMembers];
  char LAN_FILLER[7];
};
QV_RECORD_SIZE(ServerConfigLanRecord, 387);
QV_FIELD_AT(ServerConfigLanRecord, LAN_FILLER, 380);

inline constexpr int kSettingsRecordSize = 387;
inline constexpr int kOlderSettingsRecordSize = 300;

// APPLICATION-RECORD: a registered application, keyed by its item number.
struct ApplicationRecord {
  char APP_ITEM[4];                   // 9(4), from 0001
  char APP_NAME[40];
  char APP_EXECUTABLE[160];
  char APP_DIRECTORY[160];
  char APP_COMMAND_TAIL[40];
  char APP_LAUNCH_LIMIT[3];           // 9(3), 999 unlimited
  char APP_WHEN_UNAVAILABLE;          // 'G' greyed, 'H' (or other) hidden
  char APP_AVAILABILITY;              // 'D' default menu, 'A' listed users only, 'N' off
  char APP_IDLE_MINUTES[4];           // 9(4), 0000 (or spaces, X'00') no time-out
  char APP_FILLER_1;
  char APP_TERMINATION[5];            // first byte ' ' normal, 'E' the job ends, 'T' the server kills
  char APP_FILLER_2[81];
};
QV_RECORD_SIZE(ApplicationRecord, 500);
QV_FIELD_AT(ApplicationRecord, APP_NAME, 4);
QV_FIELD_AT(ApplicationRecord, APP_EXECUTABLE, 44);
QV_FIELD_AT(ApplicationRecord, APP_DIRECTORY, 204);
QV_FIELD_AT(ApplicationRecord, APP_COMMAND_TAIL, 364);
QV_FIELD_AT(ApplicationRecord, APP_LAUNCH_LIMIT, 404);
QV_FIELD_AT(ApplicationRecord, APP_WHEN_UNAVAILABLE, 407);
QV_FIELD_AT(ApplicationRecord, APP_AVAILABILITY, 408);
QV_FIELD_AT(ApplicationRecord, APP_IDLE_MINUTES, 409);
QV_FIELD_AT(ApplicationRecord, APP_TERMINATION, 414);

// The callers' copy of an application: the record and one byte that every read sets to a space.
struct ApplicationArea {
  ApplicationRecord APP_RECORD;
  char APP_AREA_FILLER;
};
QV_RECORD_SIZE(ApplicationArea, 501);

// One of a user's own menu items; free when USR-ITEM is not a number above 0000.
struct UserMenuItem {
  char USR_ITEM[4];                   // 9(4), the APP-ITEM
  char USR_ITEM_TAIL[40];             // used instead of APP-COMMAND-TAIL when not blank
  char USR_ITEM_RUN_LIMIT[3];         // 9(3), launches left; 999 unlimited, 000 none
};
QV_RECORD_SIZE(UserMenuItem, 47);
QV_FIELD_AT(UserMenuItem, USR_ITEM_TAIL, 4);
QV_FIELD_AT(UserMenuItem, USR_ITEM_RUN_LIMIT, 44);

inline constexpr int kUserMenuItems = 30;

// USER-RECORD: a registered user, keyed by the user ID.
struct UserRecord {
  char USR_ID[20];                    // upper case as the tool stores it
  char USR_LAST_NAME[30];
  char USR_FIRST_NAME[15];
  char USR_PASSWORD[10];              // ten X'FF': a verifier exists; otherwise as an older file left it
  char USR_LAST_LOGIN_DATE[8];        // CCYYMMDD
  char USR_LAST_LOGIN_IP[15];
  char USR_PASSWORD_DATE[8];          // CCYYMMDD
  char USR_BLOCKED;                   // '1' login blocked
  char USR_DEFAULT_MENU;              // '1' also gets the default menu
  UserMenuItem USR_MENU_ITEM[kUserMenuItems];
};
QV_RECORD_SIZE(UserRecord, 1518);
QV_FIELD_AT(UserRecord, USR_LAST_NAME, 20);
QV_FIELD_AT(UserRecord, USR_FIRST_NAME, 50);
QV_FIELD_AT(UserRecord, USR_PASSWORD, 65);
QV_FIELD_AT(UserRecord, USR_LAST_LOGIN_DATE, 75);
QV_FIELD_AT(UserRecord, USR_LAST_LOGIN_IP, 83);
QV_FIELD_AT(UserRecord, USR_PASSWORD_DATE, 98);
QV_FIELD_AT(UserRecord, USR_BLOCKED, 106);
QV_FIELD_AT(UserRecord, USR_DEFAULT_MENU, 107);
QV_FIELD_AT(UserRecord, USR_MENU_ITEM, 108);

// SUBNET-RECORD: a permitted address or subnet, keyed by its first 16 bytes.
struct SubnetRecord {
  char SUB_TYPE;                      // 'N' an address record; 'S' reserved
  char SUB_ADDRESS[15];               // 192.17.212.1, or leading parts and ".*"
  char SUB_USER_ID[20];               // spaces: any user
  char SUB_LAST_NAME[30];
  char SUB_FIRST_NAME[15];
};
QV_RECORD_SIZE(SubnetRecord, 81);
QV_FIELD_AT(SubnetRecord, SUB_ADDRESS, 1);
QV_FIELD_AT(SubnetRecord, SUB_USER_ID, 16);
QV_FIELD_AT(SubnetRecord, SUB_LAST_NAME, 36);
QV_FIELD_AT(SubnetRecord, SUB_FIRST_NAME, 66);

// LOG-LINE: one line of the server's log.
struct LogLine {
  char LOG_TIME[8];                   // hh:mm:ss
  char LOG_FILLER;                    // a space
  char LOG_TEXT[191];
};
QV_RECORD_SIZE(LogLine, 200);
QV_FIELD_AT(LogLine, LOG_TEXT, 9);

#pragma pack(pop)

// The password fields of a user and of the settings hold this once a verifier is kept for them.
inline constexpr char kVerifierMarker[10] = {'\xFF', '\xFF', '\xFF', '\xFF', '\xFF',
                                             '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};

// Settings record 1 of a new file: the defaults, '0' in the flags the tool sets, X'00' elsewhere.
ServerConfigRecord newSettingsRecord();

}  // namespace qv::files
