      ******************************************************************
      *                                                                *
      *  DO NOT EDIT!  : Created by GUI Quorvel panel editor.          *
      *                                                                *
      *  DO NOT EDIT!  : Use the GUI Quorvel panel editor to           *
      *                : maintain this file.  NEVER use a text         *
      *                : editor to modify it!!!                        *
      *                                                                *
      *                : This file is your panel source code.          *
      *                : Store it in a safe place with the             *
      *                : rest of your application source code.         *
      *                : If lost, there is no means of recovery.       *
      *                                                                *
      ******************************************************************
      *:-            Panel Name: PSRCONF     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Property-Sheet *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 26760          *
      *:-            RuntimeRev: 9           Fields...: 111            *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSRCONF-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSRCONF-1-HEADER.
             10  PSRCONF-CURRENT-PANELSET.
               15  PSRCONF-PANEL-NAME        PIC X(8) VALUE 'PSRCONF'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSRCONF-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSRCONF-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  PSRCONF-EVENT-AUTO-RETURN            VALUE 0.
               88  PSRCONF-EVENT-INACTIVATED            VALUE 8901.
               88  PSRCONF-EVENT-ACTIVATED              VALUE 8900.
               88  PSRCONF-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSRCONF-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSRCONF-EVENT-PSHEET-OK              VALUE 8020.
               88  PSRCONF-EVENT-PSHEET-CANCEL          VALUE 8021.
               88  PSRCONF-EVENT-PSHEET-APPLY           VALUE 8022.
               88  PSRCONF-EVENT-PSHEET-HELP            VALUE 8023.
               88  PSRCONF-SWITCH-HINTS                 VALUE 9.
               88  PSRCONF-LOCATION                     VALUE 6.
               88  PSRCONF-ADD-APPLICATION              VALUE 1.
               88  PSRCONF-ADD-USER                     VALUE 2.
               88  PSRCONF-ADD-MULTIPLE                 VALUE 8.
               88  PSRCONF-ADD-ADDRESS                  VALUE 5.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  PSRCONF-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 FARM-SWITCH-H                  VALUE 1028.
               88 FARM-FILL-TO-RESERVE-H         VALUE 1030.
               88 FARM-BALANCE-H                 VALUE 1031.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 APP-LIST-START-AT VALUE 5007.
               88 APP-LIST-GET-NEXT VALUE 5001.
               88 APP-LIST-GET-PRIOR VALUE -5001.
               88 APP-LIST-SELECTION VALUE 5005.
               88 APP-LIST-DBLCLICK VALUE -5005.
               88 USER-LIST-START-AT VALUE 5020.
               88 USER-LIST-GET-NEXT VALUE 5014.
               88 USER-LIST-GET-PRIOR VALUE -5014.
               88 USER-LIST-SELECTION VALUE 5018.
               88 USER-LIST-DBLCLICK VALUE -5018.
               88 ADDRESS-LIST-START-AT VALUE 5033.
               88 ADDRESS-LIST-GET-NEXT VALUE 5036.
               88 ADDRESS-LIST-GET-PRIOR VALUE -5036.
               88 ADDRESS-LIST-SELECTION VALUE 5035.
               88 ADDRESS-LIST-DBLCLICK VALUE -5035.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSRCONF-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSRCONF-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSRCONF-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSRCONF-DO-CLOSE                     VALUE 2.
               88  PSRCONF-DO-MINIMIZE                  VALUE 3.
               88  PSRCONF-DO-MAXIMIZE                  VALUE 4.
               88  PSRCONF-DO-RESTORE                   VALUE 5.
               88  PSRCONF-DO-ACTIVATE                  VALUE 6.
               88  PSRCONF-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  PSRCONF-DO-RETURN-APP-LIST        VALUE -41.
               88  PSRCONF-DO-RETURN-USER-LIST        VALUE -44.
               88  PSRCONF-DO-RETURN-ADDRESS-LIS        VALUE -55.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSRCONF-ACTIVATED-PANELSET.
               15  PSRCONF-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSRCONF-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSRCONF-HWND                PIC X(4) VALUE LOW-VALUES.
             10  PSRCONF-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 111.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSRCONF-ACTIVE-FIELD-DATA.
               15  PSRCONF-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  PSRCONF-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSRCONF-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSRCONF-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSRCONF-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSRCONF-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSRCONF-MESSAGE-BEEP-RED             VALUE 41.
               88  PSRCONF-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSRCONF-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSRCONF-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSRCONF-MESSAGE-SILENT-RED           VALUE 51.
               88  PSRCONF-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSRCONF-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSRCONF-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSRCONF-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSRCONF-SIZE-POSITION.
      *                         : In Pixels
               15  PSRCONF-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSRCONF-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSRCONF-WIDTH            PIC S9(9) COMP-5 VALUE 444.
               15  PSRCONF-HEIGHT           PIC S9(9) COMP-5 VALUE 332.

           05  PSRCONF-1-VARIABLE-PORTION.
      *                         : Page count (information only)
             10  PSRCONF-PAGE-COUNT         PIC S9(4) COMP-5 VALUE 5.
             10  PSRCONF-PAGE-FLAGS PIC X(5) VALUE LOW-VALUES.
             10  FILLER REDEFINES PSRCONF-PAGE-FLAGS.
               15  PSRCONF-PAGE-FLAG OCCURS 5 INDEXED PSRCONF-PF PIC X.
                 88  PSRCONF-PAGE-UNLOCKED   VALUE LOW-VALUE.
      *                         :  Sets this page inaccessible.
                 88  PSRCONF-PAGE-LOCKED     VALUE 'L'.
      *                         :  On call, sets active page.
      *                         :  On return, indicates active page.
                 88  PSRCONF-PAGE-ACTIVE     VALUE 'A'.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSRCONF-ATTRIBUTE-TABLE PIC X(555) VALUE LOW-VALUES.

      *                         : Use these attributes to set and
      *                         : get the status of fields.
      *                         : Values are as follows:
      *                         : fieldname-P   (process)
      *                         :    A Indicates the active field
      *                         :    C SET the active field
      *                         :    E Marks field in error.
      *                         :    H Field caused hot-exit.
      *                         :    F Field caused hot-entry.
      *                         :    I SET the active field
      *                         :      and sets insert point to
      *                         :      PSRCONF-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSRCONF-ATTRIBUTE-TABLE.
               15  SRV-TITLE-A.
                 20  SRV-TITLE-P                      PIC X.
                 20  SRV-TITLE-C                      PIC S9(4) COMP-5.
                 20  SRV-TITLE-O                      PIC X.
                 20  SRV-TITLE-M                      PIC X.
               15  SRV-DESCRIPTION-A.
                 20  SRV-DESCRIPTION-P                PIC X.
                 20  SRV-DESCRIPTION-C                PIC S9(4) COMP-5.
                 20  SRV-DESCRIPTION-O                PIC X.
                 20  SRV-DESCRIPTION-M                PIC X.
               15  SRV-CONTACT-A.
                 20  SRV-CONTACT-P                    PIC X.
                 20  SRV-CONTACT-C                    PIC S9(4) COMP-5.
                 20  SRV-CONTACT-O                    PIC X.
                 20  SRV-CONTACT-M                    PIC X.
               15  SRV-LISTEN-IP-A.
                 20  SRV-LISTEN-IP-P                  PIC X.
                 20  SRV-LISTEN-IP-C                  PIC S9(4) COMP-5.
                 20  SRV-LISTEN-IP-O                  PIC X.
                 20  SRV-LISTEN-IP-M                  PIC X.
               15  SRV-ADMIN-IP-A.
                 20  SRV-ADMIN-IP-P                   PIC X.
                 20  SRV-ADMIN-IP-C                   PIC S9(4) COMP-5.
                 20  SRV-ADMIN-IP-O                   PIC X.
                 20  SRV-ADMIN-IP-M                   PIC X.
               15  SRV-LISTEN-PORT-A.
                 20  SRV-LISTEN-PORT-P                PIC X.
                 20  SRV-LISTEN-PORT-C                PIC S9(4) COMP-5.
                 20  SRV-LISTEN-PORT-O                PIC X.
                 20  SRV-LISTEN-PORT-M                PIC X.
               15  SRV-ADMIN-PORT-A.
                 20  SRV-ADMIN-PORT-P                 PIC X.
                 20  SRV-ADMIN-PORT-C                 PIC S9(4) COMP-5.
                 20  SRV-ADMIN-PORT-O                 PIC X.
                 20  SRV-ADMIN-PORT-M                 PIC X.
               15  SRV-CLIENT-VERSION-A.
                 20  SRV-CLIENT-VERSION-P             PIC X.
                 20  SRV-CLIENT-VERSION-C             PIC S9(4) COMP-5.
                 20  SRV-CLIENT-VERSION-O             PIC X.
                 20  SRV-CLIENT-VERSION-M             PIC X.
               15  SRV-RUN-NORMALLY-A.
                 20  SRV-RUN-NORMALLY-P               PIC X.
                 20  SRV-RUN-NORMALLY-C               PIC S9(4) COMP-5.
                 20  SRV-RUN-NORMALLY-O               PIC X.
                 20  SRV-RUN-NORMALLY-M               PIC X.
               15  SRV-DENY-NEW-A.
                 20  SRV-DENY-NEW-P                   PIC X.
                 20  SRV-DENY-NEW-C                   PIC S9(4) COMP-5.
                 20  SRV-DENY-NEW-O                   PIC X.
                 20  SRV-DENY-NEW-M                   PIC X.
               15  SRV-SHUTDOWN-LAST-A.
                 20  SRV-SHUTDOWN-LAST-P              PIC X.
                 20  SRV-SHUTDOWN-LAST-C              PIC S9(4) COMP-5.
                 20  SRV-SHUTDOWN-LAST-O              PIC X.
                 20  SRV-SHUTDOWN-LAST-M              PIC X.
               15  SRV-TERMINATE-DENY-A.
                 20  SRV-TERMINATE-DENY-P             PIC X.
                 20  SRV-TERMINATE-DENY-C             PIC S9(4) COMP-5.
                 20  SRV-TERMINATE-DENY-O             PIC X.
                 20  SRV-TERMINATE-DENY-M             PIC X.
               15  SRV-TERMINATE-SHUTDOWN-A.
                 20  SRV-TERMINATE-SHUTDOWN-P         PIC X.
                 20  SRV-TERMINATE-SHUTDOWN-C         PIC S9(4) COMP-5.
                 20  SRV-TERMINATE-SHUTDOWN-O         PIC X.
                 20  SRV-TERMINATE-SHUTDOWN-M         PIC X.
               15  SRV-PASSWORD-WARNING-A.
                 20  SRV-PASSWORD-WARNING-P           PIC X.
                 20  SRV-PASSWORD-WARNING-C           PIC S9(4) COMP-5.
                 20  SRV-PASSWORD-WARNING-O           PIC X.
                 20  SRV-PASSWORD-WARNING-M           PIC X.
               15  SRV-REGISTERED-USERS-A.
                 20  SRV-REGISTERED-USERS-P           PIC X.
                 20  SRV-REGISTERED-USERS-C           PIC S9(4) COMP-5.
                 20  SRV-REGISTERED-USERS-O           PIC X.
                 20  SRV-REGISTERED-USERS-M           PIC X.
               15  SRV-ONE-PER-IP-A.
                 20  SRV-ONE-PER-IP-P                 PIC X.
                 20  SRV-ONE-PER-IP-C                 PIC S9(4) COMP-5.
                 20  SRV-ONE-PER-IP-O                 PIC X.
                 20  SRV-ONE-PER-IP-M                 PIC X.
               15  SRV-CONNECTIONS-A.
                 20  SRV-CONNECTIONS-P                PIC X.
                 20  SRV-CONNECTIONS-C                PIC S9(4) COMP-5.
                 20  SRV-CONNECTIONS-O                PIC X.
                 20  SRV-CONNECTIONS-M                PIC X.
               15  SRV-REGISTERED-IP-A.
                 20  SRV-REGISTERED-IP-P              PIC X.
                 20  SRV-REGISTERED-IP-C              PIC S9(4) COMP-5.
                 20  SRV-REGISTERED-IP-O              PIC X.
                 20  SRV-REGISTERED-IP-M              PIC X.
               15  SRV-DEFAULT-PASSWORD-A.
                 20  SRV-DEFAULT-PASSWORD-P           PIC X.
                 20  SRV-DEFAULT-PASSWORD-C           PIC S9(4) COMP-5.
                 20  SRV-DEFAULT-PASSWORD-O           PIC X.
                 20  SRV-DEFAULT-PASSWORD-M           PIC X.
               15  SRV-IDLE-AT-MENU-A.
                 20  SRV-IDLE-AT-MENU-P               PIC X.
                 20  SRV-IDLE-AT-MENU-C               PIC S9(4) COMP-5.
                 20  SRV-IDLE-AT-MENU-O               PIC X.
                 20  SRV-IDLE-AT-MENU-M               PIC X.
               15  SRV-SPARE-1-A.
                 20  SRV-SPARE-1-P                    PIC X.
                 20  SRV-SPARE-1-C                    PIC S9(4) COMP-5.
                 20  SRV-SPARE-1-O                    PIC X.
                 20  SRV-SPARE-1-M                    PIC X.
               15  SRV-SPARE-2-A.
                 20  SRV-SPARE-2-P                    PIC X.
                 20  SRV-SPARE-2-C                    PIC S9(4) COMP-5.
                 20  SRV-SPARE-2-O                    PIC X.
                 20  SRV-SPARE-2-M                    PIC X.
               15  APP-LIST-A.
                 20  APP-LIST-P                       PIC X.
                 20  APP-LIST-C                       PIC S9(4) COMP-5.
                 20  APP-LIST-O                       PIC X.
                 20  APP-LIST-M                       PIC X.
               15  USER-LIST-A.
                 20  USER-LIST-P                      PIC X.
                 20  USER-LIST-C                      PIC S9(4) COMP-5.
                 20  USER-LIST-O                      PIC X.
                 20  USER-LIST-M                      PIC X.
               15  USER-OVERWRITE-A.
                 20  USER-OVERWRITE-P                 PIC X.
                 20  USER-OVERWRITE-C                 PIC S9(4) COMP-5.
                 20  USER-OVERWRITE-O                 PIC X.
                 20  USER-OVERWRITE-M                 PIC X.
               15  USER-SPARE-A.
                 20  USER-SPARE-P                     PIC X.
                 20  USER-SPARE-C                     PIC S9(4) COMP-5.
                 20  USER-SPARE-O                     PIC X.
                 20  USER-SPARE-M                     PIC X.
               15  ADDRESS-LIST-A.
                 20  ADDRESS-LIST-P                   PIC X.
                 20  ADDRESS-LIST-C                   PIC S9(4) COMP-5.
                 20  ADDRESS-LIST-O                   PIC X.
                 20  ADDRESS-LIST-M                   PIC X.
               15  FARM-SWITCH-A.
                 20  FARM-SWITCH-P                    PIC X.
                 20  FARM-SWITCH-C                    PIC S9(4) COMP-5.
                 20  FARM-SWITCH-O                    PIC X.
                 20  FARM-SWITCH-M                    PIC X.
               15  FARM-REMEMBER-A.
                 20  FARM-REMEMBER-P                  PIC X.
                 20  FARM-REMEMBER-C                  PIC S9(4) COMP-5.
                 20  FARM-REMEMBER-O                  PIC X.
                 20  FARM-REMEMBER-M                  PIC X.
               15  FARM-FILL-TO-RESERVE-A.
                 20  FARM-FILL-TO-RESERVE-P           PIC X.
                 20  FARM-FILL-TO-RESERVE-C           PIC S9(4) COMP-5.
                 20  FARM-FILL-TO-RESERVE-O           PIC X.
                 20  FARM-FILL-TO-RESERVE-M           PIC X.
               15  FARM-BALANCE-A.
                 20  FARM-BALANCE-P                   PIC X.
                 20  FARM-BALANCE-C                   PIC S9(4) COMP-5.
                 20  FARM-BALANCE-O                   PIC X.
                 20  FARM-BALANCE-M                   PIC X.
               15  FARM-ATS.
                 20  FARM-ROW-A OCCURS 10
                                   INDEXED BY FARM-ROWAX.
                   30  FARM-PUBLIC-IP-A.
                     35  FARM-PUBLIC-IP-P             PIC X.
                     35  FARM-PUBLIC-IP-C             PIC S9(4) COMP-5.
                     35  FARM-PUBLIC-IP-O             PIC X.
                     35  FARM-PUBLIC-IP-M             PIC X.
                   30  FARM-PUBLIC-PORT-A.
                     35  FARM-PUBLIC-PORT-P           PIC X.
                     35  FARM-PUBLIC-PORT-C           PIC S9(4) COMP-5.
                     35  FARM-PUBLIC-PORT-O           PIC X.
                     35  FARM-PUBLIC-PORT-M           PIC X.
                   30  FARM-LAN-IP-A.
                     35  FARM-LAN-IP-P                PIC X.
                     35  FARM-LAN-IP-C                PIC S9(4) COMP-5.
                     35  FARM-LAN-IP-O                PIC X.
                     35  FARM-LAN-IP-M                PIC X.
                   30  FARM-LAN-PORT-A.
                     35  FARM-LAN-PORT-P              PIC X.
                     35  FARM-LAN-PORT-C              PIC S9(4) COMP-5.
                     35  FARM-LAN-PORT-O              PIC X.
                     35  FARM-LAN-PORT-M              PIC X.
                   30  FARM-LISTEN-PUBLIC-A.
                     35  FARM-LISTEN-PUBLIC-P         PIC X.
                     35  FARM-LISTEN-PUBLIC-C         PIC S9(4) COMP-5.
                     35  FARM-LISTEN-PUBLIC-O         PIC X.
                     35  FARM-LISTEN-PUBLIC-M         PIC X.
                   30  FARM-NUMBER-A.
                     35  FARM-NUMBER-P                PIC X.
                     35  FARM-NUMBER-C                PIC S9(4) COMP-5.
                     35  FARM-NUMBER-O                PIC X.
                     35  FARM-NUMBER-M                PIC X.
                   30  FARM-SEATS-A.
                     35  FARM-SEATS-P                 PIC X.
                     35  FARM-SEATS-C                 PIC S9(4) COMP-5.
                     35  FARM-SEATS-O                 PIC X.
                     35  FARM-SEATS-M                 PIC X.
                   30  FARM-DISABLED-A.
                     35  FARM-DISABLED-P              PIC X.
                     35  FARM-DISABLED-C              PIC S9(4) COMP-5.
                     35  FARM-DISABLED-O              PIC X.
                     35  FARM-DISABLED-M              PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSRCONF-ATTRIBUTE-TABLE.
               15  PSRCONF-ATTRIBUTE-BLOCK
                                       OCCURS 111 INDEXED PSRCONF-IDX.
                 20  PSRCONF-FIELD-PAINT              PIC X.
                 20  PSRCONF-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  PSRCONF-FIELD-OPTION             PIC X.
                 20  PSRCONF-FIELD-MISC               PIC X.
      *
      *                         :---------------------------------------
      *                         : Text Strings:
      *                         :  These strings are multi-lingual
      *                         :  text for the various parts of your
      *                         :  panel.  Values may be changed at
      *                         :  run time. Layout and size may not.
      *                         :
      *                         :  References to these fields must
      *                         :  be qualified if more than one
      *                         :  language is supported.  Example:
      *                                MOVE 'Oui' TO H--YESNO OF
      *                                              PANEL-FRENCH.
      *                         :---------------------------------------
             10  PSRCONF-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(20) VALUE
              'Server Configuration'.
               15  M--SWITCH-HINTS                   PIC X(91) VALUE
              'Click Here to show Hints for Command Line or BAT file ' &
              'control of the server using QVConfig.'.
               15  M--LOCATION                       PIC X(33) VALUE
              'Location of configuration file...'.
               15  M--ADD-APPLICATION                PIC X(6) VALUE
              'Add...'.
               15  M--ADD-USER                       PIC X(7) VALUE
              'Add ...'.
               15  M--ADD-MULTIPLE                   PIC X(15) VALUE
              'Add Multiple...'.
               15  M--ADD-ADDRESS                    PIC X(7) VALUE
              'Add ...'.
               15  C--CTL-0001                       PIC X(18) VALUE
              'Server description'.
               15  C--CTL-0002                       PIC X(5) VALUE
              'Title'.
               15  C--CTL-0004                       PIC X(11) VALUE
              'Description'.
               15  C--CTL-0006                       PIC X(19) VALUE
              'Contact information'.
               15  C--CTL-0008                       PIC X(16) VALUE
              'Network settings'.
               15  C--CTL-0009                       PIC X(12) VALUE
              'Listening IP'.
               15  C--CTL-0011                       PIC X(17) VALUE
              'Administration IP'.
               15  C--CTL-0013                       PIC X(14) VALUE
              'Listening port'.
               15  C--CTL-0015                       PIC X(19) VALUE
              'Administration port'.
               15  C--CTL-0017                       PIC X(14) VALUE
              'Client version'.
               15  C--CTL-0019                       PIC X(8) VALUE
              'Run mode'.
               15  C--SRV-RUN-NORMALLY               PIC X(12) VALUE
              'Run Normally'.
               15  C--SRV-DENY-NEW                   PIC X(16) VALUE
              'Deny new clients'.
               15  C--SRV-SHUTDOWN-LAST              PIC X(33) VALUE
              'Shutdown after last client exits.'.
               15  C--SRV-TERMINATE-DENY             PIC X(43) VALUE
              'Terminate Running Jobs and Deny new clients'.
               15  C--SRV-TERMINATE-SHUTDOWN         PIC X(60) VALUE
              'Terminate Running Jobs and Shutdown after last client ' &
              'exits.'.
               15  C--CTL-0025                       PIC X(91) VALUE
              'Click Here to show Hints for Command Line or BAT file ' &
              'control of the server using QVConfig.'.
               15  C--CTL-0027                       PIC X(8) VALUE
              'Security'.
               15  C--SRV-REGISTERED-USERS           PIC X(24) VALUE
              'Require registered users'.
               15  C--SRV-ONE-PER-IP                 PIC X(32) VALUE
              'Allow only one connection per IP'.
               15  C--CTL-0030                       PIC X(24) VALUE
              '# Connections per client'.
               15  C--SRV-REGISTERED-IP              PIC X(21) VALUE
              'Require registered IP'.
               15  C--CTL-0033                       PIC X(16) VALUE
              'Default password'.
               15  C--CTL-0035                       PIC X(27) VALUE
              'Idle time at menu (1=10min)'.
               15  C--CTL-0037                       PIC X(49) VALUE
              'Press F1 for help, or use the ? at top of screen.'.
               15  C--CTL-0038                       PIC X(33) VALUE
              'Location of configuration file...'.
               15  C--CTL-0042                       PIC X(52) VALUE
              'Double-click an item # to update or delete the entry'.
               15  C--CTL-0043                       PIC X(6) VALUE
              'Add...'.
               15  C--CTL-0045                       PIC X(65) VALUE
              'Double-click a user above to change settings or delete' &
              ' the entry.'.
               15  C--CTL-0046                       PIC X(7) VALUE
              'Add ...'.
               15  C--CTL-0047                       PIC X(15) VALUE
              'Add Multiple...'.
               15  C--USER-OVERWRITE                 PIC X(32) VALUE
              'Overwrite Duplicate User Records'.
               15  C--CTL-0049                       PIC X(227) VALUE
              'Add Multiple will read records from a CSV file and add' &
              ' them to registered users.  You will first define a co' &
              'mmon menu used for all of the new users.   Each CSV fi' &
              'le record must contain the following fields, separated' &
              ' by commas:'.
               15  C--CTL-0050                       PIC X(32) VALUE
              '   User ID (20 bytes upper case)'.
               15  C--CTL-0051                       PIC X(23) VALUE
              '   Last name (30 bytes)'.
               15  C--CTL-0052                       PIC X(24) VALUE
              '   First name (15 bytes)'.
               15  C--CTL-0053                       PIC X(22) VALUE
              '   Password (10 bytes)'.
               15  C--CTL-0056                       PIC X(58) VALUE
              'Double-click a subnet number to update or delete the e' &
              'ntry'.
               15  C--CTL-0057                       PIC X(248) VALUE
              'Subnets are encoded in the form 192.168.128.* to desig' &
              'nate a so-called "class c" subnet of 255 hosts.  You m' &
              'ust specify the complete IP if you wish to restrict ac' &
              'cess to a specific IP address.  Only complete IPs may ' &
              'be restricted to specific users.'.
               15  C--CTL-0058                       PIC X(7) VALUE
              'Add ...'.
               15  C--FARM-SWITCH                    PIC X(12) VALUE
              'SERVER FARM:'.
               15  C--CTL-0060                       PIC X(230) VALUE
              'Check this box if you have more than one server and yo' &
              'u want the server to re-direct clients to other server' &
              's when the primary server is full.  Grey Checked = Far' &
              'm servers all use ONE Config file.  Not Recommended fo' &
              'r large farms.'.
               15  C--FARM-REMEMBER                  PIC X(69) VALUE
              'Allow Clients to remember all farm members for subsequ' &
              'ent connections'.
               15  C--CTL-0062                       PIC X(35) VALUE
              'Farm Work Load Allocation Strategy:'.
               15  C--FARM-FILL-TO-RESERVE           PIC X(47) VALUE
              'Fill To Reserve before referring to next server'.
               15  C--FARM-BALANCE                   PIC X(37) VALUE
              'Balance load between all farm servers'.
               15  C--CTL-0065                       PIC X(41) VALUE
              'Clients Access Servers via these IP/ports'.
               15  C--CTL-0066                       PIC X(45) VALUE
              'Servers talk to each other via these IP/Ports'.
               15  C--CTL-0067                       PIC X(16) VALUE
              'Server Public IP'.
               15  C--CTL-0068                       PIC X(14) VALUE
              'Public  Port #'.
               15  C--CTL-0069                       PIC X(13) VALUE
              'Server LAN IP'.
               15  C--CTL-0070                       PIC X(10) VALUE
              'LAN Port #'.
               15  C--CTL-0071                       PIC X(21) VALUE
              'Listen on public port'.
               15  C--CTL-0072                       PIC X(13) VALUE
              'Server number'.
               15  C--CTL-0073                       PIC X(16) VALUE
              'Seats to Reserve'.
               15  C--FARM-LISTEN-PUBLIC             PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED                  PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-02-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-02-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-03-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-03-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-04-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-04-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-05-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-05-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-06-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-06-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-07-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-07-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-08-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-08-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-09-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-09-01            PIC X(7) VALUE
              'Disable'.
               15  C--FARM-LISTEN-PUBLIC-10-01       PIC X(4) VALUE
              'Yes '.
               15  C--FARM-DISABLED-10-01            PIC X(7) VALUE
              'Disable'.
               15  C--CTL-0154                       PIC X(219) VALUE
              'NOTE All Servers must use  identical copies of the con' &
              'figuration files, or the same file via a network share' &
              '. If using multiple configuration files, Configure the' &
              ' primary server and copy these files to each farm serv' &
              'er.'.
               15  H--SRV-LISTEN-IP                  PIC X(31) VALUE
              '0.0.0.0 = Listen on all subnets'.
               15  H--SRV-ADMIN-IP                   PIC X(19) VALUE
              'Not used currently.'.
               15  H--SRV-LISTEN-PORT                PIC X(48) VALUE
              'Requires Server shutdown/restart to take effect.'.
               15  H--SRV-ADMIN-PORT                 PIC X(18) VALUE
              'Not used currently'.
               15  H--SRV-CLIENT-VERSION             PIC X(61) VALUE
              "Minimum version of client.  Don't set LOWER than the d" &
              "efault.".
               15  H--SRV-DENY-NEW                   PIC X(89) VALUE
              'Allows jobs to continue, Prevents New Logins and New J' &
              'obs  Takes 1 minute to take effect.'.
               15  H--SRV-SHUTDOWN-LAST              PIC X(90) VALUE
              'Allows Running Jobs to continue, prevents new jobs, se' &
              'rver terminates when last job exits.'.
               15  H--SRV-TERMINATE-DENY             PIC X(54) VALUE
              'Running jobs are ended at once; no new logins or jobs.'.
               15  H--SRV-TERMINATE-SHUTDOWN         PIC X(53) VALUE
              'Running jobs are ended at once; the server then ends.'.
               15  H--SRV-PASSWORD-WARNING           PIC X(39) VALUE
              'Shown while no default password is set.'.
               15  H--SRV-REGISTERED-USERS           PIC X(48) VALUE
              'All users must be registered.  No public logins.'.
               15  H--SRV-ONE-PER-IP                 PIC X(40) VALUE
              'Not useful if client is behind firewall.'.
               15  H--SRV-CONNECTIONS                PIC X(34) VALUE
              '0=Unlimited connections per client'.
               15  H--SRV-REGISTERED-IP              PIC X(61) VALUE
              'Only allow connections from IP addresses that are regi' &
              'stered.'.
               15  H--SRV-DEFAULT-PASSWORD           PIC X(56) VALUE
              'Set this to keep unauthorized people out of your serve' &
              'r.'.
               15  H--SRV-IDLE-AT-MENU               PIC X(54) VALUE
              'Menu logins idle this many tens of minutes are closed.'.
               15  H--FARM-SWITCH                    PIC X(46) VALUE
              'Off / On / Or Grey-Check = Shared Config files'.
               15  H--FARM-REMEMBER                  PIC X(50) VALUE
              'Allows connect to farm if Lead Server goes offline'.
               15  H--FARM-FILL-TO-RESERVE           PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-BALANCE                   PIC X(44) VALUE
              'Every member takes its share of the clients.'.
               15  H--FARM-PUBLIC-IP                 PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT               PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP                    PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT                  PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC             PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER                    PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS                     PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED                  PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-02-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-02-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-02-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-02-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-02-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-02-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-02-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-02-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-03-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-03-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-03-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-03-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-03-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-03-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-03-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-03-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-04-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-04-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-04-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-04-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-04-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-04-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-04-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-04-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-05-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-05-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-05-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-05-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-05-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-05-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-05-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-05-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-06-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-06-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-06-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-06-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-06-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-06-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-06-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-06-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-07-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-07-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-07-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-07-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-07-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-07-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-07-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-07-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-08-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-08-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-08-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-08-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-08-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-08-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-08-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-08-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-09-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-09-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-09-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-09-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-09-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-09-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-09-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-09-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  H--FARM-PUBLIC-IP-10-01           PIC X(47) VALUE
              'IP as seen from client. (Firewall external IP).'.
               15  H--FARM-PUBLIC-PORT-10-01         PIC X(25) VALUE
              'Port As seen from client.'.
               15  H--FARM-LAN-IP-10-01              PIC X(48) VALUE
              'IP as seen from Other Farm Members (Internal IP)'.
               15  H--FARM-LAN-PORT-10-01            PIC X(30) VALUE
              'Port As seen from farm members'.
               15  H--FARM-LISTEN-PUBLIC-10-01       PIC X(48) VALUE
              'Recommended. Makes firewall configuration easier'.
               15  H--FARM-NUMBER-10-01              PIC X(65) VALUE
              "The member's own server number: unique among the enabl" &
              "ed members.".
               15  H--FARM-SEATS-10-01               PIC X(65) VALUE
              'Reserve this Percentage of seats for over flow from ot' &
              'her servers'.
               15  H--FARM-DISABLED-10-01            PIC X(42) VALUE
              'Temporarily remove from Farm when checked.'.
               15  P--PAGE-01                        PIC X(6) VALUE
              'Server'.
               15  P--PAGE-02                        PIC X(23) VALUE
              'Registered applications'.
               15  P--PAGE-03                        PIC X(16) VALUE
              'Registered users'.
               15  P--PAGE-04                        PIC X(14) VALUE
              'Registered IPs'.
               15  P--PAGE-05                        PIC X(11) VALUE
              'Server Farm'.
               15  E--EXTRA-STRING-001               PIC X(5) VALUE
              'Item#'.
               15  E--EXTRA-STRING-002               PIC X(17) VALUE
              'Application title'.
               15  E--EXTRA-STRING-003               PIC X(9) VALUE
              'Run limit'.
               15  E--EXTRA-STRING-004               PIC X(9) VALUE
              'Available'.
               15  E--EXTRA-STRING-005               PIC X(9) VALUE
              'Last name'.
               15  E--EXTRA-STRING-006               PIC X(10) VALUE
              'First name'.
               15  E--EXTRA-STRING-007               PIC X(14) VALUE
              'Last connected'.
               15  E--EXTRA-STRING-008               PIC X(7) VALUE
              'Last IP'.
               15  E--EXTRA-STRING-009               PIC X(4) VALUE
              'Menu'.
               15  E--EXTRA-STRING-010               PIC X(6) VALUE
              '#Items'.
               15  E--EXTRA-STRING-011               PIC X(17) VALUE
              'IP/Subnet address'.
               15  E--EXTRA-STRING-012               PIC X(15) VALUE
              'Authorized user'.
               15  T--SWITCH-HINTS                   PIC X(44) VALUE
              'QVConfig can be used to command your server.'.
               15  T--LOCATION                       PIC X(43) VALUE
              "Don't use this if managing a remote server.".
               15  T--ADD-APPLICATION                PIC X(35) VALUE
              'Click here to add a new application'.
               15  T--ADD-USER                       PIC X(14) VALUE
              'Add a new user'.
               15  T--ADD-MULTIPLE                   PIC X(31) VALUE
              'Import records from a CSV file.'.
               15  T--ADD-ADDRESS                    PIC X(23) VALUE
              'Add a new Subnet number'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSRCONF-TIMEOUT-TYPE                 PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSRCONF-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSRCONF-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  PSRCONF-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSRCONF-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSRCONF-TIMEOUT-SECONDS              PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSRCONF-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFC72C0000951A00000500DB2000008E2900008A03000089D520' &
            X'0000E0020000AE0381B527C23201000032010000380100005C0100' &
            X'00F804000092070000B0070000F80700001C0800001C08000076'.
           05  FILLER                                PIC X(80) VALUE
            X'2800008A280000FE270000BC2C0000BC2C0000BC2C0000BC2C2E81' &
            X'010381F80387010005009A006F03810603810C0386270100002701' &
            X'0A86BC0100004C011681062F8101038314001503835B00700383'.
           05  FILLER                                PIC X(80) VALUE
            X'2100910383060097038307009E03830F00AD03830700B403831200' &
            X'C60381050781CB03810B0781D60381130781E903831000F903810C' &
            X'078505010000110785160100000E078524010000130785370100'.
           05  FILLER                                PIC X(80) VALUE
            X'000E07A94501000008004D0100000C005901000010006901000021' &
            X'008A0100002B00B50100003C00F10100005B07974C020000080054' &
            X'02000018006C02000020008C02000018078BA40200001500B902'.
           05  FILLER                                PIC X(80) VALUE
            X'0000100785C90200001B078BE402000031001503000021138B3603' &
            X'000034006A0300000607B5700300004100B10300000700B8030000' &
            X'0F00C70300002000E7030000E300CA0400002000EA0400001700'.
           05  FILLER                                PIC X(80) VALUE
            X'01050000180019050000160DEB2F0500003A0069050000F8006106' &
            X'00000700680600000C0074060000E6005A07000045009F07000023' &
            X'00C20700002F00F107000025001608000029003F0800002D006C'.
           05  FILLER                                PIC X(80) VALUE
            X'08000010007C0800000E008A0800000D00970800000A00A1080000' &
            X'1500B60800000D00C3080000101985D3080000040D85D708000007' &
            X'1985DE080000040D85E2080000071985E9080000040D85ED0800'.
           05  FILLER                                PIC X(80) VALUE
            X'00071985F4080000040D85F8080000071985FF080000040D850309' &
            X'00000719850A090000040D850E09000007198515090000040D8519' &
            X'09000007198520090000040D85240900000719852B090000040D'.
           05  FILLER                                PIC X(80) VALUE
            X'852F09000007198536090000040D8B3A090000070041090000DB13' &
            X'9D1C0A00001F003B0A000013004E0A000030007E0A00001200900A' &
            X'00003D07C1CD0A00005900260B00005A00800B00003600B60B00'.
           05  FILLER                                PIC X(80) VALUE
            X'003500EB0B00002700120C00003000420C000028006A0C00002200' &
            X'8C0C00003D00C90C00003800010D0000362BFF370D00002E00650D' &
            X'00003200970D00004100D80D00002C00040E00002F00330E0000'.
           05  FILLER                                PIC X(80) VALUE
            X'19004C0E000030007C0E00001E009A0E00003000CA0E000041000B' &
            X'0F000041004C0F00002A00760F00002F00A50F00001900BE0F0000' &
            X'3000EE0F00001E000C10000030003C10000041007D1000004100'.
           05  FILLER                                PIC X(80) VALUE
            X'BE1000002A00E81000002F0017FF11000019003011000030006011' &
            X'00001E007E1100003000AE1100004100EF1100004100301200002A' &
            X'005A1200002F00891200001900A21200003000D21200001E00F0'.
           05  FILLER                                PIC X(80) VALUE
            X'1200003000201300004100611300004100A21300002A00CC130000' &
            X'2F00FB1300001900141400003000441400001E0062140000300092' &
            X'1400004100D314FF00004100141500002A003E1500002F006D15'.
           05  FILLER                                PIC X(80) VALUE
            X'00001900861500003000B61500001E00D415000030000416000041' &
            X'00451600004100861600002A00B01600002F00DF1600001900F816' &
            X'00003000281700001E00461700003000761700004100B7170000'.
           05  FILLER                                PIC X(80) VALUE
            X'4100F81700002A00221800002F005118000019006A18000030009A' &
            X'1800FF001E00B81800003000E818000041002919000041006A1900' &
            X'002A00941900002F00C31900001900DC19000030000C1A00001E'.
           05  FILLER                                PIC X(80) VALUE
            X'002A1A000030005A1A000041009B1A00004100DC1A00002A00061B' &
            X'00002F00351B000019004E1B000030007E1B00001E009C1B000030' &
            X'00CC1B000041000D1C000041004E1C00002A00781C0000FF0600'.
           05  FILLER                                PIC X(80) VALUE
            X'7E1C00001700951C00001000A51C00000E00B31C00000B00BE1C00' &
            X'000500C31C00001100D41C00000900DD1C00000900E61C00000900' &
            X'EF1C00000A00F91C00000E00071D000007000E1D00000400121D'.
           05  FILLER                                PIC X(80) VALUE
            X'00000600181D00001100291D00000F00381D00002C00641D00002B' &
            X'008F1D00002300B21D00000E00C01D00001F8A00DF1D000017000A' &
            X'00010F81060381040385700100003A0384070001500F83070001'.
           05  FILLER                                PIC X(80) VALUE
            X'0F810E038112038150038108058201500F83010001058101038332' &
            X'00010381620381100381D003810C0384800081500D854100070001' &
            X'0F810E038120038150038108058201500F830100010581330383'.
           05  FILLER                                PIC X(80) VALUE
            X'32000203816203811E0381D003810C0384800081500D8541000700' &
            X'010F810E03812E038150038108058201500F830100010581650383' &
            X'78000303816203812C03850C0100000C0384800081500D854100'.
           05  FILLER                                PIC X(80) VALUE
            X'0A00010F81060381420381B40381640384070001500F830700010F' &
            X'810E03815003814C038108058201500F830100010581DD03834B00' &
            X'0403815E03814E03815803810C0384800081500D854100070001'.
           05  FILLER                                PIC X(80) VALUE
            X'0F810E03815E03814C038108058201500F83010001058728010000' &
            X'0F000503815E03815C03814403810C0384800081500D8541000700' &
            X'010F810E03816C03814C038108058201500F8301000105873701'.
           05  FILLER                                PIC X(80) VALUE
            X'000004000603815E03816A03811803810C0384802081500D854100' &
            X'0700010F810E03817A03814C038108058201500F8301000105873B' &
            X'01000004000703815E03817803811803810C0384802081500D85'.
           05  FILLER                                PIC X(80) VALUE
            X'41000700010F810E03818803814C038108058201500F8301000105' &
            X'873F01000005000803815E03818603811C03810C0384802081500D' &
            X'8541000A00010F81060381AA038570010000520384070001500F'.
           05  FILLER                                PIC X(80) VALUE
            X'8304000105874401000001000903810E0381B60381F003810A0384' &
            X'090003500D85410004000105874501000001000A03810E0381C203' &
            X'81F003810A0384090001500D8541000400010587460100000100'.
           05  FILLER                                PIC X(80) VALUE
            X'0B03810E0381CE0381F003810A0384090001500D85410004000105' &
            X'874701000001000C03810E0381DA0381F003810A0384090001500D' &
            X'85410004000105874801000001000D03810E0381E60381F00381'.
           05  FILLER                                PIC X(80) VALUE
            X'0A0384090001500D8541000800010D87010006010000B003816803' &
            X'812E04832001500F830300010587490100001E000E038506010000' &
            X'E003816803811803844418A1500D8541000A00010F81C0038142'.
           05  FILLER                                PIC X(80) VALUE
            X'0381B60381640384070001500F8302000105876701000001000F03' &
            X'81C803814F0381A603810A0384030001500D854100020001058768' &
            X'0100000100100381C803815D0381A603810A0384030001500D85'.
           05  FILLER                                PIC X(80) VALUE
            X'41000700010F81C803816C03816E038108058201500F8301000105' &
            X'876901000001001103853A0100006A03810E03810C038480208150' &
            X'0D85410002000105876A0100000100120381C80381790381A603'.
           05  FILLER                                PIC X(80) VALUE
            X'810A0384030001500D8541000700010F81C8038188038146038108' &
            X'058201500F8301000105876B0100000A0013038512010000860381' &
            X'3403810C0384A00081500D8541000700010F81C803819603816E'.
           05  FILLER                                PIC X(80) VALUE
            X'038108058201500F8301000105877501000001001403853A010000' &
            X'9403810E03810C0384802081500D8541000700010F810603850601' &
            X'0000C8038108058201500F830800010D830200E6038502010000'.
           05  FILLER                                PIC X(80) VALUE
            X'9003810E058201500F830100010587760100000100151384800081' &
            X'480D8541000100010587770100000100161384800081480D854100' &
            X'100002058778010000090017038106038106038570010000E203'.
           05  FILLER                                PIC X(80) VALUE
            X'84010081500D8541000700020F81060381EE0381FA038108058201' &
            X'500F830800020D830300060381FA03813C03810E058201500F8F10' &
            X'0003006601000081010000090018038106038106038570010000'.
           05  FILLER                                PIC X(80) VALUE
            X'920384010081500D8541000700030F810603819C03852C01000008' &
            X'058201500F830800030D830400060381A803813C03810E05820150' &
            X'0F830800030D830500480381A803814603810E058201500F8302'.
           05  FILLER                                PIC X(80) VALUE
            X'000305878A0100000100190381960381AA0381A003810A03840300' &
            X'01500D8541000700030F81060381BC03857001000030058201500F' &
            X'830700030F81060381DC0381C8038108058201500F830700030F'.
           05  FILLER                                PIC X(80) VALUE
            X'81060381E50381C8038108058201500F830700030F81060381EE03' &
            X'81C8038108058201500F830700030F81060381F70381C803810805' &
            X'8201500F8301000305878B01000009001A1384800081480D9141'.
           05  FILLER                                PIC X(80) VALUE
            X'0010000400CC0200009401000009001B0381060381060385700100' &
            X'00AA0384010081500D8541000700040F81060381B403852C010000' &
            X'08058201500F830700040F81060381C203857001000022058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F830800040D830600060381EA03813C03810E058201500F8302' &
            X'000505879D01000001001C03810603810603814603810A03840600' &
            X'01500B87800041000700050F81500381040385260100001A0582'.
           05  FILLER                                PIC X(80) VALUE
            X'01500F8302000505879E01000001001D03810603812003852C0100' &
            X'000A0384030001500D8541000700050F8106038132038188038108' &
            X'058201500F8304000505879F01000001001E03819203812E0381'.
           05  FILLER                                PIC X(80) VALUE
            X'6E0381120384092003500B87800041000400050587A00100000100' &
            X'1F0385060100002E03816E0381120384092001500B878000410007' &
            X'00050F810603813E038160038110058201500F830700050F816A'.
           05  FILLER                                PIC X(80) VALUE
            X'03813E038164038110058201500F830700050F8106038150038146' &
            X'038118058201500F830700050F814E03815003811A038118058201' &
            X'500F830700050F816A038150038146038118058201500F830700'.
           05  FILLER                                PIC X(80) VALUE
            X'050F81B203815003811A038118058201500F830700050F81CE0381' &
            X'5003811E038118058201500F830700050F81EE03815003811E0381' &
            X'18058201500F830700050F850E0100005003811A038118058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F830100050587A10100000F002003810603816A03814403810C' &
            X'0384800081500483410001068541000100050587B0010000040021' &
            X'03814E03816A03811803810C0384802081500483410001068541'.
           05  FILLER                                PIC X(80) VALUE
            X'000100050587B40100000F002203816A03816A03814403810C0384' &
            X'800081500483410001068541000100050587C30100000400230381' &
            X'B203816A03811803810C03848020815004834100010685410002'.
           05  FILLER                                PIC X(80) VALUE
            X'00050587C70100000100240381D003816B03811C03810A03840300' &
            X'01500483410001068541000100050587C80100000500250381EE03' &
            X'816A03811C03810C038480208150048341000106854100010005'.
           05  FILLER                                PIC X(80) VALUE
            X'0587CD01000004002603850E0100006A03811803810C0384802081' &
            X'500483410001068541000200050587D101000001002703852A0100' &
            X'006B03812803810A038403000150048341000106854100010005'.
           05  FILLER                                PIC X(80) VALUE
            X'0587D20100000F002803810603817803814403810C038480008150' &
            X'0483520001068541000100050587E101000004002903814E038178' &
            X'03811803810C0384802081500483520001068541000100050587'.
           05  FILLER                                PIC X(80) VALUE
            X'E50100000F002A03816A03817803814403810C0384800081500483' &
            X'520001068541000100050587F401000004002B0381B20381780381' &
            X'1803810C0384802081500483520001068541000200050587F801'.
           05  FILLER                                PIC X(80) VALUE
            X'000001002C0381D003817903811C03810A03840300015004835200' &
            X'01068541000100050587F901000005002D0381EE03817803811C03' &
            X'810C0384802081500483520001068541000100050587FE010000'.
           05  FILLER                                PIC X(80) VALUE
            X'04002E03850E0100007803811803810C0384802081500483520001' &
            X'0685410002000505870202000001002F03852A0100007903812803' &
            X'810A038403000150048352000106854100010005058703020000'.
           05  FILLER                                PIC X(80) VALUE
            X'0F003003810603818603814403810C038480008150048352000106' &
            X'85410001000505871202000004003103814E03818603811803810C' &
            X'0384802081500483520001068541000100050587160200000F00'.
           05  FILLER                                PIC X(80) VALUE
            X'3203816A03818603814403810C0384800081500483520001068541' &
            X'000100050587250200000400330381B203818603811803810C0384' &
            X'8020815004835200010685410002000505872902000001003403'.
           05  FILLER                                PIC X(80) VALUE
            X'81D003818703811C03810A03840300015004835200010685410001' &
            X'000505872A0200000500350381EE03818603811C03810C03848020' &
            X'815004835200010685410001000505872F02000004003603850E'.
           05  FILLER                                PIC X(80) VALUE
            X'0100008603811803810C0384802081500483520001068541000200' &
            X'0505873302000001003703852A0100008703812803810A03840300' &
            X'01500483520001068541000100050587340200000F0038038106'.
           05  FILLER                                PIC X(80) VALUE
            X'03819403814403810C038480008150048352000106854100010005' &
            X'05874302000004003903814E03819403811803810C038480208150' &
            X'0483520001068541000100050587470200000F003A03816A0381'.
           05  FILLER                                PIC X(80) VALUE
            X'9403814403810C0384800081500483520001068541000100050587' &
            X'5602000004003B0381B203819403811803810C0384802081500483' &
            X'5200010685410002000505875A02000001003C0381D003819503'.
           05  FILLER                                PIC X(80) VALUE
            X'811C03810A03840300015004835200010685410001000505875B02' &
            X'000005003D0381EE03819403811C03810C03848020815004835200' &
            X'010685410001000505876002000004003E03850E010000940381'.
           05  FILLER                                PIC X(80) VALUE
            X'1803810C0384802081500483520001068541000200050587640200' &
            X'0001003F03852A0100009503812803810A03840300015004835200' &
            X'01068541000100050587650200000F00400381060381A2038144'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C038480008150048352000106854100010005058774020000' &
            X'04004103814E0381A203811803810C038480208150048352000106' &
            X'8541000100050587780200000F004203816A0381A20381440381'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0384800081500483520001068541000100050587870200000400' &
            X'430381B20381A203811803810C0384802081500483520001068541' &
            X'0002000505878B0200000100440381D00381A303811C03810A03'.
           05  FILLER                                PIC X(80) VALUE
            X'840300015004835200010685410001000505878C02000005004503' &
            X'81EE0381A203811C03810C03848020815004835200010685410001' &
            X'000505879102000004004603850E010000A203811803810C0384'.
           05  FILLER                                PIC X(80) VALUE
            X'802081500483520001068541000200050587950200000100470385' &
            X'2A010000A303812803810A03840300015004835200010685410001' &
            X'00050587960200000F00480381060381B003814403810C038480'.
           05  FILLER                                PIC X(80) VALUE
            X'0081500483520001068541000100050587A502000004004903814E' &
            X'0381B003811803810C038480208150048352000106854100010005' &
            X'0587A90200000F004A03816A0381B003814403810C0384800081'.
           05  FILLER                                PIC X(80) VALUE
            X'500483520001068541000100050587B802000004004B0381B20381' &
            X'B003811803810C0384802081500483520001068541000200050587' &
            X'BC02000001004C0381D00381B103811C03810A03840300015004'.
           05  FILLER                                PIC X(80) VALUE
            X'83520001068541000100050587BD02000005004D0381EE0381B003' &
            X'811C03810C0384802081500483520001068541000100050587C202' &
            X'000004004E03850E010000B003811803810C0384802081500483'.
           05  FILLER                                PIC X(80) VALUE
            X'520001068541000200050587C602000001004F03852A010000B103' &
            X'812803810A0384030001500483520001068541000100050587C702' &
            X'00000F00500381060381BE03814403810C038480008150048352'.
           05  FILLER                                PIC X(80) VALUE
            X'0001068541000100050587D602000004005103814E0381BE038118' &
            X'03810C0384802081500483520001068541000100050587DA020000' &
            X'0F005203816A0381BE03814403810C0384800081500483520001'.
           05  FILLER                                PIC X(80) VALUE
            X'068541000100050587E90200000400530381B20381BE0381180381' &
            X'0C0384802081500483520001068541000200050587ED0200000100' &
            X'540381D00381BF03811C03810A03840300015004835200010685'.
           05  FILLER                                PIC X(80) VALUE
            X'41000100050587EE0200000500550381EE0381BE03811C03810C03' &
            X'84802081500483520001068541000100050587F302000004005603' &
            X'850E010000BE03811803810C0384802081500483520001068541'.
           05  FILLER                                PIC X(80) VALUE
            X'000200050587F702000001005703852A010000BF03812803810A03' &
            X'84030001500483520001068541000100050587F80200000F005803' &
            X'81060381CC03814403810C038480008150048352000106854100'.
           05  FILLER                                PIC X(80) VALUE
            X'01000505870703000004005903814E0381CC03811803810C038480' &
            X'20815004835200010685410001000505870B0300000F005A03816A' &
            X'0381CC03814403810C0384800081500483520001068541000100'.
           05  FILLER                                PIC X(80) VALUE
            X'0505871A03000004005B0381B20381CC03811803810C0384802081' &
            X'5004835200010685410002000505871E03000001005C0381D00381' &
            X'CD03811C03810A03840300015004835200010685410001000505'.
           05  FILLER                                PIC X(80) VALUE
            X'871F03000005005D0381EE0381CC03811C03810C03848020815004' &
            X'835200010685410001000505872403000004005E03850E010000CC' &
            X'03811803810C0384802081500483520001068541000200050587'.
           05  FILLER                                PIC X(80) VALUE
            X'2803000001005F03852A010000CD03812803810A03840300015004' &
            X'83520001068541000100050587290300000F00600381060381DA03' &
            X'814403810C038480008150048352000106854100010005058738'.
           05  FILLER                                PIC X(80) VALUE
            X'03000004006103814E0381DA03811803810C038480208150048352' &
            X'00010685410001000505873C0300000F006203816A0381DA038144' &
            X'03810C03848000815004835200010685410001000505874B0300'.
           05  FILLER                                PIC X(80) VALUE
            X'000400630381B20381DA03811803810C0384802081500483520001' &
            X'0685410002000505874F0300000100640381D00381DB03811C0381' &
            X'0A03840300015004835200010685410001000505875003000005'.
           05  FILLER                                PIC X(80) VALUE
            X'00650381EE0381DA03811C03810C03848020815004835200010685' &
            X'410001000505875503000004006603850E010000DA03811803810C' &
            X'0384802081500483520001068541000200050587590300000100'.
           05  FILLER                                PIC X(80) VALUE
            X'6703852A010000DB03812803810A03840300015004835200010685' &
            X'410001000505875A0300000F00680381060381E803814403810C03' &
            X'8480008150048352000106854100010005058769030000040069'.
           05  FILLER                                PIC X(80) VALUE
            X'03814E0381E803811803810C038480208150048352000106854100' &
            X'01000505876D0300000F006A03816A0381E803814403810C038480' &
            X'00815004835200010685410001000505877C03000004006B0381'.
           05  FILLER                                PIC X(80) VALUE
            X'B20381E803811803810C0384802081500483520001068541000200' &
            X'0505878003000001006C0381D00381E903811C03810A0384030001' &
            X'5004835200010685410001000505878103000005006D0381EE03'.
           05  FILLER                                PIC X(80) VALUE
            X'81E803811C03810C03848020815004835200010685410001000505' &
            X'878603000004006E03850E010000E803811803810C038480208150' &
            X'04835200010685410002000505878A03000001006F03852A0100'.
           05  FILLER                                PIC X(80) VALUE
            X'00E903812803810A0384030001500483520001068541000700050F' &
            X'81060381F803857001000018058201500F83383109118338310611' &
            X'8338310111833831021183383108118338310529898806000002'.
           05  FILLER                                PIC X(80) VALUE
            X'002F002F03A819004100040089138F1300008D1304004100050004' &
            X'00410001001E000200000900280041000200AA0496310004004100' &
            X'030028000200003500030041000400287F7F168D88060000E914'.
           05  FILLER                                PIC X(80) VALUE
            X'00000200990099039B32006800060096139C1300009A1314004100' &
            X'15001E00410005005A048933000F00410006003C04894200080041' &
            X'0007003C04894A000F00410008003C048959000400410009001E'.
           05  FILLER                                PIC X(80) VALUE
            X'048B5D00020041000A001E00027F798D711B00001D0E0000020071' &
            X'0071039B320046000200AC13A9130000AB130F00410010000F0041' &
            X'000B005A04891F001E0041000C00967F7F308801000001000A00'.
           05  FILLER                                PIC X(5) VALUE
            X'0883000000'.


       01  PSRCONF-3.
      *                         :---------------------------------------
      * ------------------------: The panel-3 area contains values     *
      *                         : for listboxes, comboboxes, etc.      *
      *                         : You may modify these in your         *
      *                         : program.  If you set an entry to     *
      *                         : all LOW-VALUE or SPACE, it will      *
      *                         : not be displayed.                    *
      *            Do Not Edit  : Make changes to names and number     *
      *                         : of entries using the panel editor.   *
      *                         :---------------------------------------

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : APP-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 APP-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  APP-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  APP-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  APP-LIST-RESET            VALUE 'R'.
               15  APP-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  APP-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  APP-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  APP-LIST-ICON             VALUE '1'.
                 88  APP-LIST-SMALL-ICON       VALUE '2'.
                 88  APP-LIST-LIST             VALUE '3'.
                 88  APP-LIST-REPORT           VALUE '4'.
                 88  APP-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  APP-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  APP-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  APP-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  APP-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  APP-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  APP-LIST-SCROLL-X          PIC X(4) VALUE HIGH-VALUES.
               88  APP-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES APP-LIST-SCROLL-X.
               15  APP-LIST-SCROLL-TO-KEY   PIC X(4).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in APP-LIST
             10  APP-LIST-SELECTION-INDEX   PIC 9(9) COMP-5 VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  APP-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  APP-LIST-GET-FROM-KEY     PIC X(4) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  APP-LIST-TOP-OF-LIST-KEY  PIC X(4) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  APP-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  APP-LIST-SEL1-KEY        PIC X(4) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  APP-LIST-SEL2-KEY        PIC X(4) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  APP-LIST-REC1-COL1       PIC X(4) VALUE LOW-VALUES.
               15  APP-LIST-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  APP-LIST-MAX PIC 9(4) COMP-5 VALUE 25.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  APP-LIST-TBL.
               15  DAT--48-1625 PIC X(1625) VALUE LOW-VALUES.
             10  FILLER REDEFINES APP-LIST-TBL.
               15  APP-LIST-ROW OCCURS 25 INDEXED APP-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  APP-LIST--SELECT       PIC X.
                   88 APP-LIST--SELECTED VALUE 'S'.
                 20  APP-LIST--COLOR        PIC XX.
                 20  APP-LIST--FONT         PIC X.
                 20  APP-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  APP-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  APP-LIST--KEY          PIC X(4).
      *                         : Must not be low-values.
                 20  APP-LIST-COL1           PIC X(4).
                 20  APP-LIST-COL2           PIC X(40).
                 20  APP-LIST-COL3           PIC X(4).
                 20  APP-LIST-COL4           PIC X(3).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : USER-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 USER-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  USER-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  USER-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  USER-LIST-RESET            VALUE 'R'.
               15  USER-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  USER-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  USER-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  USER-LIST-ICON             VALUE '1'.
                 88  USER-LIST-SMALL-ICON       VALUE '2'.
                 88  USER-LIST-LIST             VALUE '3'.
                 88  USER-LIST-REPORT           VALUE '4'.
                 88  USER-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  USER-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  USER-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  USER-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  USER-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  USER-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  USER-LIST-SCROLL-X          PIC X(20) VALUE
                                              HIGH-VALUES.
               88  USER-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES USER-LIST-SCROLL-X.
               15  USER-LIST-SCROLL-TO-KEY   PIC X(20).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in USER-LIST
             10  USER-LIST-SELECTION-INDEX   PIC 9(9) COMP-5 VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  USER-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  USER-LIST-GET-FROM-KEY     PIC X(20) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  USER-LIST-TOP-OF-LIST-KEY  PIC X(20) VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  USER-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  USER-LIST-SEL1-KEY        PIC X(20) VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  USER-LIST-SEL2-KEY        PIC X(20) VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  USER-LIST-REC1-COL1       PIC X(30) VALUE LOW-VALUES.
               15  USER-LIST-FILLER          PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  USER-LIST-MAX PIC 9(4) COMP-5 VALUE 50.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  USER-LIST-TBL.
               15  DAT--1826-5200 PIC X(5200) VALUE LOW-VALUES.
             10  FILLER REDEFINES USER-LIST-TBL.
               15  USER-LIST-ROW OCCURS 50 INDEXED USER-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  USER-LIST--SELECT       PIC X.
                   88 USER-LIST--SELECTED VALUE 'S'.
                 20  USER-LIST--COLOR        PIC XX.
                 20  USER-LIST--FONT         PIC X.
                 20  USER-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  USER-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  USER-LIST--KEY          PIC X(20).
      *                         : Must not be low-values.
                 20  USER-LIST-COL1           PIC X(30).
                 20  USER-LIST-COL2           PIC X(15).
                 20  USER-LIST-COL3           PIC X(8).
                 20  USER-LIST-COL4           PIC X(15).
                 20  USER-LIST-COL5           PIC X(4).
                 20  USER-LIST-COL6           PIC X(2).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : ADDRESS-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 ADDRESS-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  ADDRESS-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  ADDRESS-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  ADDRESS-LIST-RESET            VALUE 'R'.
               15  ADDRESS-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  ADDRESS-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  ADDRESS-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  ADDRESS-LIST-ICON             VALUE '1'.
                 88  ADDRESS-LIST-SMALL-ICON       VALUE '2'.
                 88  ADDRESS-LIST-LIST             VALUE '3'.
                 88  ADDRESS-LIST-REPORT           VALUE '4'.
                 88  ADDRESS-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  ADDRESS-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  ADDRESS-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  ADDRESS-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  ADDRESS-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  ADDRESS-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  ADDRESS-LIST-SCROLL-X          PIC X(15) VALUE
                                              HIGH-VALUES.
               88  ADDRESS-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES ADDRESS-LIST-SCROLL-X.
               15  ADDRESS-LIST-SCROLL-TO-KEY   PIC X(15).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in ADDRESS-LIST
             10  ADDRESS-LIST-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  ADDRESS-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
                                              VALUE ZERO.
      *                         :
      *                         :  -When a GET-NEXT OR GET-PRIOR
      *                         :   event is returned:
      *                         :   Start at this key and read NEXT
      *                         :   or PRIOR according to the Event ID
      *                         :   Get-NEXT: Load rows from top down
      *                         :   Get-PRIOR: Load rows bottom up.
      *                         :   NOTE: you must return the record
      *                         :   bearing this key in the first or
      *                         :   last row for proper positioning.
             10  ADDRESS-LIST-GET-FROM-KEY     PIC X(15)
                                              VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  ADDRESS-LIST-TOP-OF-LIST-KEY  PIC X(15)
                                              VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  ADDRESS-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  ADDRESS-LIST-SEL1-KEY        PIC X(15)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  ADDRESS-LIST-SEL2-KEY        PIC X(15)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  ADDRESS-LIST-REC1-COL1       PIC X(15)
                                              VALUE LOW-VALUES.
               15  ADDRESS-LIST-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  ADDRESS-LIST-MAX PIC 9(4) COMP-5 VALUE 50.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  ADDRESS-LIST-TBL.
               15  DAT--7139-3500 PIC X(3500) VALUE LOW-VALUES.
             10  FILLER REDEFINES ADDRESS-LIST-TBL.
               15  ADDRESS-LIST-ROW OCCURS 50 INDEXED ADDRESS-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  ADDRESS-LIST--SELECT       PIC X.
                   88 ADDRESS-LIST--SELECTED VALUE 'S'.
                 20  ADDRESS-LIST--COLOR        PIC XX.
                 20  ADDRESS-LIST--FONT         PIC X.
                 20  ADDRESS-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  ADDRESS-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  ADDRESS-LIST--KEY          PIC X(15).
      *                         : Must not be low-values.
                 20  ADDRESS-LIST-COL1           PIC X(15).
                 20  ADDRESS-LIST-COL2           PIC X(30).


       01  PSRCONF-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SRV-TITLE                      PIC X(50) VALUE SPACE.
           05  SRV-DESCRIPTION                PIC X(50) VALUE SPACE.
           05  SRV-CONTACT                    PIC X(120) VALUE SPACE.
           05  SRV-LISTEN-IP                  PIC X(75) VALUE SPACE.
           05  SRV-ADMIN-IP                   PIC X(15) VALUE SPACE.
           05  SRV-LISTEN-PORT                PIC X(4) VALUE SPACE.
           05  SRV-ADMIN-PORT                 PIC X(4) VALUE SPACE.
           05  SRV-CLIENT-VERSION             PIC X(5) VALUE SPACE.

           05  SRV-RUN-NORMALLY               PIC 9 VALUE 0.
               88 SRV-RUN-NORMALLY-ON  VALUE 1.
               88 SRV-RUN-NORMALLY-OFF VALUE 0.

           05  SRV-DENY-NEW                   PIC 9 VALUE 0.
               88 SRV-DENY-NEW-ON  VALUE 1.
               88 SRV-DENY-NEW-OFF VALUE 0.

           05  SRV-SHUTDOWN-LAST              PIC 9 VALUE 0.
               88 SRV-SHUTDOWN-LAST-ON  VALUE 1.
               88 SRV-SHUTDOWN-LAST-OFF VALUE 0.

           05  SRV-TERMINATE-DENY             PIC 9 VALUE 0.
               88 SRV-TERMINATE-DENY-ON  VALUE 1.
               88 SRV-TERMINATE-DENY-OFF VALUE 0.

           05  SRV-TERMINATE-SHUTDOWN         PIC 9 VALUE 0.
               88 SRV-TERMINATE-SHUTDOWN-ON  VALUE 1.
               88 SRV-TERMINATE-SHUTDOWN-OFF VALUE 0.
           05  SRV-PASSWORD-WARNING           PIC X(30) VALUE SPACE.

           05  SRV-REGISTERED-USERS           PIC 9 VALUE 0.
               88 SRV-REGISTERED-USERS-ON  VALUE 1.
               88 SRV-REGISTERED-USERS-OFF VALUE 0.

           05  SRV-ONE-PER-IP                 PIC 9 VALUE 0.
               88 SRV-ONE-PER-IP-ON  VALUE 1.
               88 SRV-ONE-PER-IP-OFF VALUE 0.
           05  SRV-CONNECTIONS                PIC X(1) VALUE SPACE.

           05  SRV-REGISTERED-IP              PIC 9 VALUE 0.
               88 SRV-REGISTERED-IP-ON  VALUE 1.
               88 SRV-REGISTERED-IP-OFF VALUE 0.
           05  SRV-DEFAULT-PASSWORD           PIC X(10) VALUE SPACE.
           05  SRV-IDLE-AT-MENU               PIC X(1) VALUE SPACE.
           05  SRV-SPARE-1                    PIC X(1) VALUE SPACE.
           05  SRV-SPARE-2                    PIC X(1) VALUE SPACE.
           05  APP-LIST                       PIC 9(9) VALUE ZERO.
             88  APP-LIST-NONE-SELECTED   VALUE ZERO.
           05  USER-LIST                      PIC 9(9) VALUE ZERO.
             88  USER-LIST-NONE-SELECTED   VALUE ZERO.

           05  USER-OVERWRITE                 PIC 9 VALUE 0.
               88 USER-OVERWRITE-ON  VALUE 1.
               88 USER-OVERWRITE-OFF VALUE 0.
           05  USER-SPARE                     PIC X(9) VALUE SPACE.
           05  ADDRESS-LIST                   PIC 9(9) VALUE ZERO.
             88  ADDRESS-LIST-NONE-SELECTED   VALUE ZERO.

           05  FARM-SWITCH                    PIC 9 VALUE 0.
               88 FARM-SWITCH-IND VALUE 2.
               88 FARM-SWITCH-ON  VALUE 1.
               88 FARM-SWITCH-OFF VALUE 0.

           05  FARM-REMEMBER                  PIC 9 VALUE 0.
               88 FARM-REMEMBER-ON  VALUE 1.
               88 FARM-REMEMBER-OFF VALUE 0.

           05  FARM-FILL-TO-RESERVE           PIC 9 VALUE 0.
               88 FARM-FILL-TO-RESERVE-ON  VALUE 1.
               88 FARM-FILL-TO-RESERVE-OFF VALUE 0.

           05  FARM-BALANCE                   PIC 9 VALUE 0.
               88 FARM-BALANCE-ON  VALUE 1.
               88 FARM-BALANCE-OFF VALUE 0.
           05  FARM.
             10  FARM-ROW OCCURS 10
                           INDEXED BY FARM-ROWFX.
                 20  FARM-PUBLIC-IP                 PIC X(15).
                 20  FARM-PUBLIC-PORT               PIC X(4).
                 20  FARM-LAN-IP                    PIC X(15).
                 20  FARM-LAN-PORT                  PIC X(4).

                 20  FARM-LISTEN-PUBLIC             PIC 9 VALUE 0.
                     88 FARM-LISTEN-PUBLIC-ON  VALUE 1.
                     88 FARM-LISTEN-PUBLIC-OFF VALUE 0.
                 20  FARM-NUMBER                    PIC X(5).
                 20  FARM-SEATS                     PIC X(4).

                 20  FARM-DISABLED                  PIC 9 VALUE 0.
                     88 FARM-DISABLED-ON  VALUE 1.
                     88 FARM-DISABLED-OFF VALUE 0.
      *
