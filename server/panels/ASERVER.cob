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
      *:-            Panel Name: ASERVER     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: Full-Screen    *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 17520          *
      *:-            RuntimeRev: 9           Fields...: 41             *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  ASERVER-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  ASERVER-1-HEADER.
             10  ASERVER-CURRENT-PANELSET.
               15  ASERVER-PANEL-NAME        PIC X(8) VALUE 'ASERVER'.
               15  FILLER                    PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  ASERVER-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  ASERVER-EVENT-AUTO-RETURN            VALUE 0.
               88  ASERVER-EVENT-INACTIVATED            VALUE 8901.
               88  ASERVER-EVENT-TIMEOUT                VALUE 8902.
               88  ASERVER-EVENT-ACTIVATED              VALUE 8900.
               88  ASERVER-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  ASERVER-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  ASERVER-SRV-EXIT-NOW                 VALUE 9.
               88  ASERVER-SRV-MENU-EXIT                VALUE 4.
               88  ASERVER-SRV-MENU-CONTENTS            VALUE 9020.
               88  ASERVER-SRV-MENU-INDEX               VALUE 9021.
               88  ASERVER-SRV-MENU-SEARCH              VALUE 9022.
               88  ASERVER-SRV-MENU-ABOUT               VALUE 8.
               88  ASERVER-SRV-KEY-EXIT                 VALUE 5.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  ASERVER-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 SRV-LOG-TO-FILE-H              VALUE 1017.
               88 SRV-MODE-NORMAL-H              VALUE 1011.
               88 SRV-MODE-DENY-H                VALUE 1012.
               88 SRV-MODE-SHUTDOWN-H            VALUE 1013.
               88 SRV-MODE-TERMINATE-H           VALUE 1040.
               88 SRV-MODE-TERMINATE-SHUTDOWN-H  VALUE 1041.
               88 SRV-SHOW-ALL-H                 VALUE 1020.
               88 SRV-SHOW-IDLE-15-H             VALUE 1021.
               88 SRV-SHOW-IDLE-30-H             VALUE 1022.
               88 SRV-SHOW-ACTIVE-1-H            VALUE 1023.
               88 SRV-SHOW-ACTIVE-10-H           VALUE 1024.

      *                         :---------------------------------------
      *                         : Event IDs related to controls that
      *                         : use the panel-3 area; listbox,
      *                         : combobox, listview, treeview, etc.
      *                         :---------------------------------------
               88 SRV-JOB-LIST-SELECTION VALUE 5009.
               88 SRV-JOB-LIST-DBLCLICK VALUE -5009.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  ASERVER-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  ASERVER-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  ASERVER-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  ASERVER-DO-CLOSE                     VALUE 2.
               88  ASERVER-DO-MINIMIZE                  VALUE 3.
               88  ASERVER-DO-MAXIMIZE                  VALUE 4.
               88  ASERVER-DO-RESTORE                   VALUE 5.
               88  ASERVER-DO-ACTIVATE                  VALUE 6.
               88  ASERVER-DO-UPDATE-MENU-ITEMS         VALUE 8.
      *                         : Commands to listviews on this panel
               88  ASERVER-DO-RETURN-SRV-JOB-LIS        VALUE -49.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  ASERVER-ACTIVATED-PANELSET.
               15  ASERVER-ACTIVATED-PANEL-NAME   PIC X(8).
               15  ASERVER-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  ASERVER-HWND                PIC X(4) VALUE LOW-VALUES.
             10  ASERVER-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 41.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  ASERVER-ACTIVE-FIELD-DATA.
               15  ASERVER-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  ASERVER-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  ASERVER-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  ASERVER-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  ASERVER-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  ASERVER-MESSAGE-BAR-BEEP             VALUE 1.
               88  ASERVER-MESSAGE-BEEP-RED             VALUE 41.
               88  ASERVER-MESSAGE-BEEP-GREEN           VALUE 42.
               88  ASERVER-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  ASERVER-MESSAGE-BAR-SILENT           VALUE 2.
               88  ASERVER-MESSAGE-SILENT-RED           VALUE 51.
               88  ASERVER-MESSAGE-SILENT-GREEN         VALUE 52.
               88  ASERVER-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  ASERVER-MESSAGE-BAR-PERSIST          VALUE 3.
               88  ASERVER-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  ASERVER-SIZE-POSITION.
      *                         : In Pixels
               15  ASERVER-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  ASERVER-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  ASERVER-WIDTH            PIC S9(9) COMP-5 VALUE 560.
               15  ASERVER-HEIGHT           PIC S9(9) COMP-5 VALUE 396.

           05  ASERVER-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  ASERVER-ATTRIBUTE-TABLE PIC X(205) VALUE LOW-VALUES.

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
      *                         :      ASERVER-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES ASERVER-ATTRIBUTE-TABLE.
               15  SRV-HOST-NAME-A.
                 20  SRV-HOST-NAME-P                  PIC X.
                 20  SRV-HOST-NAME-C                  PIC S9(4) COMP-5.
                 20  SRV-HOST-NAME-O                  PIC X.
                 20  SRV-HOST-NAME-M                  PIC X.
               15  SRV-LISTEN-SOCKET-A.
                 20  SRV-LISTEN-SOCKET-P              PIC X.
                 20  SRV-LISTEN-SOCKET-C              PIC S9(4) COMP-5.
                 20  SRV-LISTEN-SOCKET-O              PIC X.
                 20  SRV-LISTEN-SOCKET-M              PIC X.
               15  SRV-PORT-A.
                 20  SRV-PORT-P                       PIC X.
                 20  SRV-PORT-C                       PIC S9(4) COMP-5.
                 20  SRV-PORT-O                       PIC X.
                 20  SRV-PORT-M                       PIC X.
               15  SRV-ACTIVITY-A.
                 20  SRV-ACTIVITY-P                   PIC X.
                 20  SRV-ACTIVITY-C                   PIC S9(4) COMP-5.
                 20  SRV-ACTIVITY-O                   PIC X.
                 20  SRV-ACTIVITY-M                   PIC X.
               15  SRV-IDLE-USERS-A.
                 20  SRV-IDLE-USERS-P                 PIC X.
                 20  SRV-IDLE-USERS-C                 PIC S9(4) COMP-5.
                 20  SRV-IDLE-USERS-O                 PIC X.
                 20  SRV-IDLE-USERS-M                 PIC X.
               15  SRV-TOTAL-JOBS-A.
                 20  SRV-TOTAL-JOBS-P                 PIC X.
                 20  SRV-TOTAL-JOBS-C                 PIC S9(4) COMP-5.
                 20  SRV-TOTAL-JOBS-O                 PIC X.
                 20  SRV-TOTAL-JOBS-M                 PIC X.
               15  SRV-LOG-LIST-A.
                 20  SRV-LOG-LIST-P                   PIC X.
                 20  SRV-LOG-LIST-C                   PIC S9(4) COMP-5.
                 20  SRV-LOG-LIST-O                   PIC X.
                 20  SRV-LOG-LIST-M                   PIC X.
               15  SRV-JOB-LIST-A.
                 20  SRV-JOB-LIST-P                   PIC X.
                 20  SRV-JOB-LIST-C                   PIC S9(4) COMP-5.
                 20  SRV-JOB-LIST-O                   PIC X.
                 20  SRV-JOB-LIST-M                   PIC X.
               15  SRV-RUNNING-JOBS-A.
                 20  SRV-RUNNING-JOBS-P               PIC X.
                 20  SRV-RUNNING-JOBS-C               PIC S9(4) COMP-5.
                 20  SRV-RUNNING-JOBS-O               PIC X.
                 20  SRV-RUNNING-JOBS-M               PIC X.
               15  SRV-STATUS-SOCKET-A.
                 20  SRV-STATUS-SOCKET-P              PIC X.
                 20  SRV-STATUS-SOCKET-C              PIC S9(4) COMP-5.
                 20  SRV-STATUS-SOCKET-O              PIC X.
                 20  SRV-STATUS-SOCKET-M              PIC X.
               15  SRV-MODE-NORMAL-A.
                 20  SRV-MODE-NORMAL-P                PIC X.
                 20  SRV-MODE-NORMAL-C                PIC S9(4) COMP-5.
                 20  SRV-MODE-NORMAL-O                PIC X.
                 20  SRV-MODE-NORMAL-M                PIC X.
               15  SRV-MODE-DENY-A.
                 20  SRV-MODE-DENY-P                  PIC X.
                 20  SRV-MODE-DENY-C                  PIC S9(4) COMP-5.
                 20  SRV-MODE-DENY-O                  PIC X.
                 20  SRV-MODE-DENY-M                  PIC X.
               15  SRV-MODE-SHUTDOWN-A.
                 20  SRV-MODE-SHUTDOWN-P              PIC X.
                 20  SRV-MODE-SHUTDOWN-C              PIC S9(4) COMP-5.
                 20  SRV-MODE-SHUTDOWN-O              PIC X.
                 20  SRV-MODE-SHUTDOWN-M              PIC X.
               15  SRV-LISTEN-ADDRESS-A.
                 20  SRV-LISTEN-ADDRESS-P             PIC X.
                 20  SRV-LISTEN-ADDRESS-C             PIC S9(4) COMP-5.
                 20  SRV-LISTEN-ADDRESS-O             PIC X.
                 20  SRV-LISTEN-ADDRESS-M             PIC X.
               15  SRV-LOG-NORMAL-A.
                 20  SRV-LOG-NORMAL-P                 PIC X.
                 20  SRV-LOG-NORMAL-C                 PIC S9(4) COMP-5.
                 20  SRV-LOG-NORMAL-O                 PIC X.
                 20  SRV-LOG-NORMAL-M                 PIC X.
               15  SRV-LOG-DETAILED-A.
                 20  SRV-LOG-DETAILED-P               PIC X.
                 20  SRV-LOG-DETAILED-C               PIC S9(4) COMP-5.
                 20  SRV-LOG-DETAILED-O               PIC X.
                 20  SRV-LOG-DETAILED-M               PIC X.
               15  SRV-LOG-TO-FILE-A.
                 20  SRV-LOG-TO-FILE-P                PIC X.
                 20  SRV-LOG-TO-FILE-C                PIC S9(4) COMP-5.
                 20  SRV-LOG-TO-FILE-O                PIC X.
                 20  SRV-LOG-TO-FILE-M                PIC X.
               15  SRV-SOCKET-LIST-A.
                 20  SRV-SOCKET-LIST-P                PIC X.
                 20  SRV-SOCKET-LIST-C                PIC S9(4) COMP-5.
                 20  SRV-SOCKET-LIST-O                PIC X.
                 20  SRV-SOCKET-LIST-M                PIC X.
               15  SRV-ZOMBIES-A.
                 20  SRV-ZOMBIES-P                    PIC X.
                 20  SRV-ZOMBIES-C                    PIC S9(4) COMP-5.
                 20  SRV-ZOMBIES-O                    PIC X.
                 20  SRV-ZOMBIES-M                    PIC X.
               15  SRV-SHOW-ALL-A.
                 20  SRV-SHOW-ALL-P                   PIC X.
                 20  SRV-SHOW-ALL-C                   PIC S9(4) COMP-5.
                 20  SRV-SHOW-ALL-O                   PIC X.
                 20  SRV-SHOW-ALL-M                   PIC X.
               15  SRV-SHOW-IDLE-15-A.
                 20  SRV-SHOW-IDLE-15-P               PIC X.
                 20  SRV-SHOW-IDLE-15-C               PIC S9(4) COMP-5.
                 20  SRV-SHOW-IDLE-15-O               PIC X.
                 20  SRV-SHOW-IDLE-15-M               PIC X.
               15  SRV-SHOW-IDLE-30-A.
                 20  SRV-SHOW-IDLE-30-P               PIC X.
                 20  SRV-SHOW-IDLE-30-C               PIC S9(4) COMP-5.
                 20  SRV-SHOW-IDLE-30-O               PIC X.
                 20  SRV-SHOW-IDLE-30-M               PIC X.
               15  SRV-SHOW-ACTIVE-1-A.
                 20  SRV-SHOW-ACTIVE-1-P              PIC X.
                 20  SRV-SHOW-ACTIVE-1-C              PIC S9(4) COMP-5.
                 20  SRV-SHOW-ACTIVE-1-O              PIC X.
                 20  SRV-SHOW-ACTIVE-1-M              PIC X.
               15  SRV-SHOW-ACTIVE-10-A.
                 20  SRV-SHOW-ACTIVE-10-P             PIC X.
                 20  SRV-SHOW-ACTIVE-10-C             PIC S9(4) COMP-5.
                 20  SRV-SHOW-ACTIVE-10-O             PIC X.
                 20  SRV-SHOW-ACTIVE-10-M             PIC X.
               15  SRV-STATUS-LINE-A.
                 20  SRV-STATUS-LINE-P                PIC X.
                 20  SRV-STATUS-LINE-C                PIC S9(4) COMP-5.
                 20  SRV-STATUS-LINE-O                PIC X.
                 20  SRV-STATUS-LINE-M                PIC X.
               15  SRV-INDICATOR-A.
                 20  SRV-INDICATOR-P                  PIC X.
                 20  SRV-INDICATOR-C                  PIC S9(4) COMP-5.
                 20  SRV-INDICATOR-O                  PIC X.
                 20  SRV-INDICATOR-M                  PIC X.
               15  SRV-LAUNCHING-A.
                 20  SRV-LAUNCHING-P                  PIC X.
                 20  SRV-LAUNCHING-C                  PIC S9(4) COMP-5.
                 20  SRV-LAUNCHING-O                  PIC X.
                 20  SRV-LAUNCHING-M                  PIC X.
               15  SRV-VERSION-LINE-A.
                 20  SRV-VERSION-LINE-P               PIC X.
                 20  SRV-VERSION-LINE-C               PIC S9(4) COMP-5.
                 20  SRV-VERSION-LINE-O               PIC X.
                 20  SRV-VERSION-LINE-M               PIC X.
               15  SRV-FARM-MEMBER-1-A.
                 20  SRV-FARM-MEMBER-1-P              PIC X.
                 20  SRV-FARM-MEMBER-1-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-1-O              PIC X.
                 20  SRV-FARM-MEMBER-1-M              PIC X.
               15  SRV-FARM-MEMBER-2-A.
                 20  SRV-FARM-MEMBER-2-P              PIC X.
                 20  SRV-FARM-MEMBER-2-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-2-O              PIC X.
                 20  SRV-FARM-MEMBER-2-M              PIC X.
               15  SRV-FARM-MEMBER-3-A.
                 20  SRV-FARM-MEMBER-3-P              PIC X.
                 20  SRV-FARM-MEMBER-3-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-3-O              PIC X.
                 20  SRV-FARM-MEMBER-3-M              PIC X.
               15  SRV-FARM-MEMBER-4-A.
                 20  SRV-FARM-MEMBER-4-P              PIC X.
                 20  SRV-FARM-MEMBER-4-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-4-O              PIC X.
                 20  SRV-FARM-MEMBER-4-M              PIC X.
               15  SRV-FARM-MEMBER-5-A.
                 20  SRV-FARM-MEMBER-5-P              PIC X.
                 20  SRV-FARM-MEMBER-5-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-5-O              PIC X.
                 20  SRV-FARM-MEMBER-5-M              PIC X.
               15  SRV-FARM-MEMBER-6-A.
                 20  SRV-FARM-MEMBER-6-P              PIC X.
                 20  SRV-FARM-MEMBER-6-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-6-O              PIC X.
                 20  SRV-FARM-MEMBER-6-M              PIC X.
               15  SRV-FARM-MEMBER-7-A.
                 20  SRV-FARM-MEMBER-7-P              PIC X.
                 20  SRV-FARM-MEMBER-7-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-7-O              PIC X.
                 20  SRV-FARM-MEMBER-7-M              PIC X.
               15  SRV-FARM-MEMBER-8-A.
                 20  SRV-FARM-MEMBER-8-P              PIC X.
                 20  SRV-FARM-MEMBER-8-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-8-O              PIC X.
                 20  SRV-FARM-MEMBER-8-M              PIC X.
               15  SRV-FARM-MEMBER-9-A.
                 20  SRV-FARM-MEMBER-9-P              PIC X.
                 20  SRV-FARM-MEMBER-9-C              PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-9-O              PIC X.
                 20  SRV-FARM-MEMBER-9-M              PIC X.
               15  SRV-FARM-MEMBER-10-A.
                 20  SRV-FARM-MEMBER-10-P             PIC X.
                 20  SRV-FARM-MEMBER-10-C             PIC S9(4) COMP-5.
                 20  SRV-FARM-MEMBER-10-O             PIC X.
                 20  SRV-FARM-MEMBER-10-M             PIC X.
               15  SRV-FARM-CAPTION-A.
                 20  SRV-FARM-CAPTION-P               PIC X.
                 20  SRV-FARM-CAPTION-C               PIC S9(4) COMP-5.
                 20  SRV-FARM-CAPTION-O               PIC X.
                 20  SRV-FARM-CAPTION-M               PIC X.
               15  SRV-MODE-TERMINATE-A.
                 20  SRV-MODE-TERMINATE-P             PIC X.
                 20  SRV-MODE-TERMINATE-C             PIC S9(4) COMP-5.
                 20  SRV-MODE-TERMINATE-O             PIC X.
                 20  SRV-MODE-TERMINATE-M             PIC X.
               15  SRV-MODE-TERMINATE-SHUTDOWN-A.
                 20  SRV-MODE-TERMINATE-SHUTDOWN-P    PIC X.
                 20  SRV-MODE-TERMINATE-SHUTDOWN-C    PIC S9(4) COMP-5.
                 20  SRV-MODE-TERMINATE-SHUTDOWN-O    PIC X.
                 20  SRV-MODE-TERMINATE-SHUTDOWN-M    PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES ASERVER-ATTRIBUTE-TABLE.
               15  ASERVER-ATTRIBUTE-BLOCK
                                       OCCURS 41 INDEXED ASERVER-IDX.
                 20  ASERVER-FIELD-PAINT              PIC X.
                 20  ASERVER-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  ASERVER-FIELD-OPTION             PIC X.
                 20  ASERVER-FIELD-MISC               PIC X.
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
             10  ASERVER-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(25) VALUE
              'GUI Quorvel Server Daemon'.
               15  M--SRV-EXIT-NOW                   PIC X(8) VALUE
              'Exit NOW'.
               15  M--MENU-0002                      PIC X(5) VALUE
              '&File'.
               15  M--SRV-MENU-EXIT                  PIC X(5) VALUE
              '&Exit'.
               15  M--MENU-0004                      PIC X(5) VALUE
              '&Help'.
               15  M--SRV-MENU-CONTENTS              PIC X(9) VALUE
              '&Contents'.
               15  M--SRV-MENU-INDEX                 PIC X(11) VALUE
              'Help &Index'.
               15  M--SRV-MENU-SEARCH                PIC X(12) VALUE
              '&Search Help'.
               15  M--SRV-MENU-ABOUT                 PIC X(13) VALUE
              'About/Version'.
               15  M--SRV-KEY-EXIT                   PIC X(5) VALUE
              'ALT+X'.
               15  C--CTL-0001                       PIC X(7) VALUE
              'Counts:'.
               15  C--CTL-0002                       PIC X(8) VALUE
              'HostName'.
               15  C--CTL-0004                       PIC X(9) VALUE
              'Listening'.
               15  C--CTL-0006                       PIC X(4) VALUE
              'Port'.
               15  C--CTL-0008                       PIC X(14) VALUE
              'Listen sockets'.
               15  C--CTL-0010                       PIC X(13) VALUE
              'Status socket'.
               15  C--CTL-0012                       PIC X(10) VALUE
              'Idle users'.
               15  C--CTL-0014                       PIC X(12) VALUE
              'Running jobs'.
               15  C--CTL-0016                       PIC X(10) VALUE
              'Total jobs'.
               15  C--CTL-0018                       PIC X(7) VALUE
              'Zombies'.
               15  C--CTL-0020                       PIC X(9) VALUE
              'Launching'.
               15  C--CTL-0024                       PIC X(7) VALUE
              'Logging'.
               15  C--SRV-LOG-NORMAL                 PIC X(6) VALUE
              'Normal'.
               15  C--SRV-LOG-DETAILED               PIC X(8) VALUE
              'Detailed'.
               15  C--SRV-LOG-TO-FILE                PIC X(11) VALUE
              'Log to file'.
               15  C--CTL-0028                       PIC X(9) VALUE
              'Run Mode:'.
               15  C--SRV-MODE-NORMAL                PIC X(15) VALUE
              'Normal RUN Mode'.
               15  C--SRV-MODE-DENY                  PIC X(31) VALUE
              'Deny new clients - Server idles'.
               15  C--SRV-MODE-SHUTDOWN              PIC X(32) VALUE
              'Shutdown after last client exits'.
               15  C--SRV-MODE-TERMINATE             PIC X(38) VALUE
              'Terminate ALL jobs, Deny Clients, Idle'.
               15  C--SRV-MODE-TERMINATE-SHUTDOWN    PIC X(29) VALUE
              'Terminate Jobs, then Shutdown'.
               15  C--CTL-0034                       PIC X(13) VALUE
              'Job Color Key'.
               15  C--CTL-0035                       PIC X(17) VALUE
              'Secure Connection'.
               15  C--CTL-0036                       PIC X(11) VALUE
              'Idle 15 Min'.
               15  C--CTL-0037                       PIC X(9) VALUE
              'Timed Out'.
               15  C--CTL-0038                       PIC X(9) VALUE
              'Launching'.
               15  C--CTL-0039                       PIC X(10) VALUE
              'Show jobs:'.
               15  C--SRV-SHOW-ALL                   PIC X(3) VALUE
              'All'.
               15  C--SRV-SHOW-IDLE-15               PIC X(10) VALUE
              'Idle-15min'.
               15  C--SRV-SHOW-IDLE-30               PIC X(10) VALUE
              'Idle-30min'.
               15  C--SRV-SHOW-ACTIVE-1              PIC X(11) VALUE
              'Active-1min'.
               15  C--SRV-SHOW-ACTIVE-10             PIC X(12) VALUE
              'Active-10min'.
               15  C--CTL-0045                       PIC X(11) VALUE
              'Server Log.'.
               15  C--CTL-0047                       PIC X(14) VALUE
              'Active Sockets'.
               15  C--CTL-0052                       PIC X(8) VALUE
              'Exit NOW'.
               15  E--EXTRA-STRING-001               PIC X(4) VALUE
              'Name'.
               15  E--EXTRA-STRING-002               PIC X(10) VALUE
              'IP Address'.
               15  E--EXTRA-STRING-003               PIC X(5) VALUE
              'Panel'.
               15  E--EXTRA-STRING-004               PIC X(9) VALUE
              'Bytes Out'.
               15  E--EXTRA-STRING-005               PIC X(8) VALUE
              'Bytes In'.
               15  E--EXTRA-STRING-006               PIC X(3) VALUE
              'Pid'.
               15  E--EXTRA-STRING-007               PIC X(11) VALUE
              'Application'.
               15  E--EXTRA-STRING-008               PIC X(3) VALUE
              'Job'.
               15  E--EXTRA-STRING-009               PIC X(6) VALUE
              'Col-01'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  ASERVER-TIMEOUT-TYPE                 PIC X VALUE '2'.
      *                         :  Turns off timeouts.
               88  ASERVER-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  ASERVER-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  ASERVER-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  ASERVER-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  ASERVER-TIMEOUT-SECONDS              PIC 9(5) VALUE 30.
      *                         :---------------------------------------

       01  ASERVER-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF45140000FA0900000100D3030000793500002A01000089CD03' &
            X'00007B010000AE0381AE27C63201000032010000380100006E0100' &
            X'00E8020000DE030000DE030000140400004A0400004A04000009'.
           05  FILLER                                PIC X(80) VALUE
            X'12000009120000551100009B1300009B130000A113000009140000' &
            X'0B142A810103812603810103833F00290381090381090381840381' &
            X'840A8740300200008C0114890200090001000200082981010383'.
           05  FILLER                                PIC X(80) VALUE
            X'19001A03830800220383050027038305002C038305003103830900' &
            X'3A03830B004503830C005103830D005E0383050063038307006A03' &
            X'810807817203810907817B03810407817F03810E07818D03810D'.
           05  FILLER                                PIC X(80) VALUE
            X'07819A03810A0781A403810C0781B003810A0781BA0381070781C1' &
            X'0381091381CA03830700D103830600D703830800DF03830B00EA03' &
            X'830900F303E10F00020100001F00210100002000410100002600'.
           05  FILLER                                PIC X(80) VALUE
            X'670100001D00840100000D00910100001100A20100000B00AD0100' &
            X'000900B60100000900BF0100000A00C90100000300CC0100000A00' &
            X'D60100000A00E00100000B00EB0100000C00F70100000B078502'.
           05  FILLER                                PIC X(80) VALUE
            X'0200000E198510020000087F7F3BB51802000004001C0200000A00' &
            X'2602000005002B02000009003402000008003C02000003003F0200' &
            X'000B004A02000003004D0200000637810A1181060381040381EC'.
           05  FILLER                                PIC X(80) VALUE
            X'03816E0384070001500F810711810C038112038132038108058201' &
            X'500F8101078101038319000103814003811003816C03810C038480' &
            X'0880500D8341000711810C038120038132038108058201500F81'.
           05  FILLER                                PIC X(80) VALUE
            X'0107815203830F000E03814003811E03814403810C038480088050' &
            X'0D8341000711818E038120038114038108058201500F8101078123' &
            X'03830400030381A403811E03811803810C0384820880500D8341'.
           05  FILLER                                PIC X(80) VALUE
            X'000711810C03812E038132038108058201500F810107811A038309' &
            X'000203814003812C03812C03810C0384820880500D834100071181' &
            X'7403812E03812E038108058201500F8101078146038309000A03'.
           05  FILLER                                PIC X(80) VALUE
            X'81A403812C03812C03810C0384820880500D8341000711810C0381' &
            X'3C038132038108058201500F810107812803830400050381400381' &
            X'3A03811803810C0384820880500D8341000711817403813C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'2E038108058201500F810107814203830400090381A403813A0381' &
            X'1803810C0384820880500D8341000711810C03814A038132038108' &
            X'058201500F810107812C038309000603814003814803812C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'0C0384820880500D8341000711817403814A03812E038108058201' &
            X'500F810107816803830300130381A403814803811403810C038482' &
            X'0880500D8341000711810C038158038132038108058201500F81'.
           05  FILLER                                PIC X(80) VALUE
            X'01078199038304001B03814003815603811803810C038482088050' &
            X'0D8341000107812703830100040381740381560381100381100384' &
            X'800880500A86010000410001078198038301001A03818A038156'.
           05  FILLER                                PIC X(80) VALUE
            X'03811003810C0384800880500D8341000A1181F803810403816803' &
            X'813A0384070001500F8104078161038301000F0381FE0381100381' &
            X'5A03810A0384090003500D8341000407816203830100100381FE'.
           05  FILLER                                PIC X(80) VALUE
            X'03811C03815A03810A0384090001500D8341000207816303830100' &
            X'110381FE03812C03815A03810A0384030001500B85800041000A11' &
            X'8566010000040381C403814C0384070001500F810407814F0383'.
           05  FILLER                                PIC X(80) VALUE
            X'01000B03856C010000100381B803810A0384090003500B85800041' &
            X'0004078150038301000C03856C0100001C0381B803810A03840900' &
            X'01500B858000410004078151038301000D03856C010000280381'.
           05  FILLER                                PIC X(80) VALUE
            X'B803810A0384090001500B85800041000407872901000001002803' &
            X'856C010000340381B803810A0384090001500B8580004100040787' &
            X'2A01000001002903856C010000400381B803810A038409000150'.
           05  FILLER                                PIC X(80) VALUE
            X'0B85800041000A1181F803814203816803813A0384070001500F81' &
            X'071181FE03814E03815C03810905820150088208040581071181FE' &
            X'03815903815C03810905820150088207010581071181FE038164'.
           05  FILLER                                PIC X(80) VALUE
            X'03815C03810905820150088204020581071181FE03816F03815C03' &
            X'810905820150088203050581071185660100005603812803810805' &
            X'8201500F810407816B03830100140385660100006003815C0381'.
           05  FILLER                                PIC X(80) VALUE
            X'090384090003500B85800041000407816C03830100150385660100' &
            X'006A03815C0381090384090001500B85800041000407816D038301' &
            X'00160385660100007403815C0381090384090001500B85800041'.
           05  FILLER                                PIC X(80) VALUE
            X'000407816E03830100170385C80100006003815C03810903840900' &
            X'01500B85800041000407816F03830100180385C80100006A03815C' &
            X'0381090384090001500B85800041000711810603818003817803'.
           05  FILLER                                PIC X(80) VALUE
            X'8108058201500F8105078135038304000703810603818A03859001' &
            X'00006403840100A1500A8602000041000711859C01000080038164' &
            X'038108058201500F8105038116038164038304001203859C0100'.
           05  FILLER                                PIC X(80) VALUE
            X'008A03818E03816403840100A1500D8341001003812C0381390383' &
            X'0900080381060381F4038524020000680384010081500D83410001' &
            X'0781700383280019038106038562010000A803810C0384800880'.
           05  FILLER                                PIC X(80) VALUE
            X'500D8341000107819D03833C001C0381B2038562010000F803810C' &
            X'0384800880500D834100080F8B0100D6010000600100005403810E' &
            X'058201500F810107871501000014002703810603857401000058'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C0384800880500D834100010781D9038306001D0381620385' &
            X'740100001E03810C0384800880500D834100010781DF038306001E' &
            X'0381820385740100001E03810C0384800880500D834100010781'.
           05  FILLER                                PIC X(80) VALUE
            X'E5038306001F0381A20385740100001E03810C0384800880500D83' &
            X'4100010781EB03830600200381C20385740100001E03810C038480' &
            X'0880500D834100010781F103830600210381E20385740100001E'.
           05  FILLER                                PIC X(80) VALUE
            X'03810C0384800880500D834100010781F703830600220389020100' &
            X'00740100001E03810C0384800880500D834100010781FD03830600' &
            X'23038922010000740100001E03810C0384800880500D83410001'.
           05  FILLER                                PIC X(80) VALUE
            X'078703010000060024038942010000740100001E03810C03848008' &
            X'80500D83410001078709010000060025038962010000740100001E' &
            X'03810C0384800880500D8341000107870F010000060026038982'.
           05  FILLER                                PIC X(80) VALUE
            X'010000740100001E03810C0384800880500D854100383109118230' &
            X'310481100D83303204118230310481100D8430323C23108430323D' &
            X'23108430323E2310833032081185393105008413822C03048302'.
           05  FILLER                                PIC X(80) VALUE
            X'000C038C0A00500041003F3400003A01048302000E03930C001900' &
            X'41002C0300001331000002003F003F038564007D0009078F911304' &
            X'004100050014004100010046048919000F00410002003C048928'.
           05  FILLER                                PIC X(80) VALUE
            X'000800410003002804B030000900410004002C0002000039000900' &
            X'410005002C00020000420009004100060028000200004B00140041' &
            X'0007005004895F00140041000800500489730001004100090014'.
           05  FILLER                                PIC X(74) VALUE
            X'7F54813C03840800F0FF068490010002048957696E6764696E6773' &
            X'1B82F4FF06829001068B436F7572696572204E65771D89FFFFC0FF' &
            X'40400000C0038CFFFFFFFFFF00606060C0FFC020'.


       01  ASERVER-3.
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
      *                         : For the Listbox Control named
      *                         : SRV-LOG-LIST
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SRV-LOG-LIST-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SRV-LOG-LIST-MAX PIC 9(4) COMP-5 VALUE 10.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SRV-LOG-LIST-SELS VALUE LOW-VALUES.
               15  SRV-LOG-LIST-SEL OCCURS 10 INDEXED SRV-LOG-LIST-SDX
                                           PIC X.
                 88 SRV-LOG-LIST-SELECTED VALUE 'S'.
                 88 SRV-LOG-LIST-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SRV-LOG-LIST-TBL.
               15  DAT--13-800 PIC X(800) VALUE LOW-VALUES.
             10  FILLER REDEFINES SRV-LOG-LIST-TBL.
               15  SRV-LOG-LIST-ITM OCCURS 10 INDEXED SRV-LOG-LIST-IDX.
                 20  SRV-LOG-LIST-VAL          PIC X(80).

      *
      *                         :---------------------------------------
      *                         : For the Listview Control named
      *                         : SRV-JOB-LIST
      *                         : this structure is used to pass data
      *                         : into and recover user selections
      *                         : from the listview.
      *                         : The listview can hold vastly more
      *                         : data lines than allocated here
      *                         : and will generate Event IDs to
      *                         : request more data when needed.
      *                         :---------------------------------------
           05 SRV-JOB-LIST-LISTVIEW.
      *
      *                         :---------------------------------------
      *                         : Fields used to send commands to the
      *                         : listview or change behavior.
      *                         :
             10  SRV-JOB-LIST-COMMANDS.
      *                         : These return low-values after call.
               15  SRV-JOB-LIST-INIT            PIC X VALUE LOW-VALUES.
      *                         : Reset the Listview and Clear Cache
                 88  SRV-JOB-LIST-RESET            VALUE 'R'.
               15  SRV-JOB-LIST-FUTURE1         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : These retain the values you set.
             10  SRV-JOB-LIST-TOGGLES.
      *                         : Change to other listview styles
               15  SRV-JOB-LIST-VIEW            PIC X VALUE LOW-VALUES.
                 88  SRV-JOB-LIST-ICON             VALUE '1'.
                 88  SRV-JOB-LIST-SMALL-ICON       VALUE '2'.
                 88  SRV-JOB-LIST-LIST             VALUE '3'.
                 88  SRV-JOB-LIST-REPORT           VALUE '4'.
                 88  SRV-JOB-LIST-DEFAULT          VALUE LOW-VALUE.
      *                         : Override Design Caching option.
               15  SRV-JOB-LIST-CACHING        PIC X VALUE LOW-VALUES.
                 88  SRV-JOB-LIST-ACCUMULATE-CACHE    VALUE 'A'.
                 88  SRV-JOB-LIST-PRELOAD-CACHE       VALUE 'P'.
                 88  SRV-JOB-LIST-DEFAULT-CACHE       VALUE LOW-VALUE.
               15  SRV-JOB-LIST-FUTURE2         PIC X VALUE LOW-VALUES.
      *                         :
      *                         : If you want the listview to scroll
      *                         : to a specific record, place the
      *                         : record key in this field.
      *                         :  (Always returned as Default).
             10  SRV-JOB-LIST-SCROLL-X          PIC X(4) VALUE
                                              HIGH-VALUES.
               88  SRV-JOB-LIST-SCROLL-DEFAULT     VALUE HIGH-VALUES.
             10  FILLER REDEFINES SRV-JOB-LIST-SCROLL-X.
               15  SRV-JOB-LIST-SCROLL-TO-KEY   PIC X(4).
      *                         :
      *                         : When requesting the return of
      *                         : selected ranges (-DO-RETURN-), set
      *                         : this to indicate which selection:
      *                         :   0=return FIRST selection and clear
      *                         :   N=return Nth but do not clear.
      *                         : Note: N cannot be greater than
      *                         :       value in SRV-JOB-LIST
             10  SRV-JOB-LIST-SELECTION-INDEX   PIC 9(9) COMP-5
                                              VALUE ZERO.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Fields returned when the listview
      *                         : requests data from your program.
      *                         :
      *                         :  -When a START-AT is returned:
      *                         :   Position to this Percentage along
      *                         :   the keypath and load data to rows.
             10  SRV-JOB-LIST-START-AT-PERCENT  PIC S9(3)V9(6) COMP-5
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
             10  SRV-JOB-LIST-GET-FROM-KEY     PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         :---------------------------------------
      *                         : Other Fields from the Listview
      *                         :   (output only)
      *                         :
      *                         :  -Key of record at top of Listview
      *                         :   window. (First visible record).
             10  SRV-JOB-LIST-TOP-OF-LIST-KEY  PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :   (output only)
      *                         :  -Keys of records that are Selected.
      *                         :   (Low values if none are selected).
             10  SRV-JOB-LIST-SELECTED-KEYS.
      *                         :   Key of the start of the Selection.
               15  SRV-JOB-LIST-SEL1-KEY        PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :   Key of the end of the Selection.
               15  SRV-JOB-LIST-SEL2-KEY        PIC X(4)
                                              VALUE LOW-VALUES.
      *                         :
      *                         :  -Column 1 Data of Selected Record
      *                         :   Returned for Event DBLCLICK or
      *                         :   Event EDITED. Key is in SEL1-KEY.
               15  SRV-JOB-LIST-REC1-COL1       PIC X(20)
                                              VALUE LOW-VALUES.
               15  SRV-JOB-LIST-FILLER
                                              PIC X(8) VALUE LOW-VALUES.
      *                         :---------------------------------------

      *                         : Number of Rows in the following
      *                         : table. Don't try to change this.
      *                         : Used only for loop control purposes.
             10  SRV-JOB-LIST-MAX PIC 9(4) COMP-5 VALUE 100.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SRV-JOB-LIST-TBL.
               15  DAT--876-12500 PIC X(12500) VALUE LOW-VALUES.
             10  FILLER REDEFINES SRV-JOB-LIST-TBL.
               15  SRV-JOB-LIST-ROW OCCURS 100 INDEXED SRV-JOB-LIST-IDX.
      *                         :
      *                         : There will be NO DATA IN HERE upon
      *                         : return from QV.  None!   This is an
      *                         : INPUT ONLY area. It is used to only
      *                         : to load data into the Listview.
                 20  SRV-JOB-LIST--SELECT       PIC X.
                   88 SRV-JOB-LIST--SELECTED VALUE 'S'.
                 20  SRV-JOB-LIST--COLOR        PIC XX.
                 20  SRV-JOB-LIST--FONT         PIC X.
                 20  SRV-JOB-LIST--ICON         PIC S9(4) COMP-5.
      *                         : Must be 0 for first and 100 for last
                 20  SRV-JOB-LIST--PERCENT      PIC S9(3)V9(6) COMP-5.
      *                         : Must be unique for each record
                 20  SRV-JOB-LIST--KEY          PIC X(4).
      *                         : Must not be low-values.
                 20  SRV-JOB-LIST-COL1           PIC X(20).
                 20  SRV-JOB-LIST-COL2           PIC X(15).
                 20  SRV-JOB-LIST-COL3           PIC X(8).
                 20  SRV-JOB-LIST-COL4           PIC X(9).
                 20  SRV-JOB-LIST-COL5           PIC X(9).
                 20  SRV-JOB-LIST-COL6           PIC X(9).
                 20  SRV-JOB-LIST-COL7           PIC X(20).
                 20  SRV-JOB-LIST-COL8           PIC X(20).
                 20  SRV-JOB-LIST-COL9           PIC X.

      *
      *                         :---------------------------------------
      *                         : For the Listbox Control named
      *                         : SRV-SOCKET-LIST
      *                         : this table contains the list of
      *                         : choices that will be available for
      *                         : selection.
      *                         :---------------------------------------
           05 SRV-SOCKET-LIST-LISTBOX.
      *
      *                         : MAX is the maximum number of
      *                         : elements in the table.
             10  SRV-SOCKET-LIST-MAX PIC 9(4) COMP-5 VALUE 12.
      *                         :
      *                         : SELECTORS: Single or Multiple.
      *                         : SEL will contain one byte flags
      *                         : for each entry in the list which you
      *                         : set to 'S' when loading the item.
             10  SRV-SOCKET-LIST-SELS VALUE LOW-VALUES.
               15  SRV-SOCKET-LIST-SEL OCCURS 12 INDEXED
                                           SRV-SOCKET-LIST-SDX PIC X.
                 88 SRV-SOCKET-LIST-SELECTED VALUE 'S'.
                 88 SRV-SOCKET-LIST-NOTSEL       VALUE LOW-VALUE.
      *                         :
      *                         : This is the table of elements which
      *                         : define the entries for this control.
             10  SRV-SOCKET-LIST-TBL.
               15  DAT--13390-300 PIC X(300) VALUE LOW-VALUES.
             10  FILLER REDEFINES SRV-SOCKET-LIST-TBL.
               15  SRV-SOCKET-LIST-ITM OCCURS 12 INDEXED
                                          SRV-SOCKET-LIST-IDX.
                 20  SRV-SOCKET-LIST-VAL          PIC X(25).


       01  ASERVER-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SRV-HOST-NAME                  PIC X(25) VALUE SPACE.
           05  SRV-LISTEN-SOCKET              PIC 9(9) VALUE ZERO.
           05  SRV-PORT                       PIC 9(4) VALUE ZERO.
           05  SRV-ACTIVITY                   PIC X(1) VALUE SPACE.
           05  SRV-IDLE-USERS                 PIC 9(4) VALUE ZERO.
           05  SRV-TOTAL-JOBS                 PIC 9(9) VALUE ZERO.
           05  SRV-LOG-LIST                   PIC 9(4) VALUE ZERO.
             88  SRV-LOG-LIST-NONE-SELECTED   VALUE ZERO.
           05  SRV-JOB-LIST                   PIC 9(9) VALUE ZERO.
             88  SRV-JOB-LIST-NONE-SELECTED   VALUE ZERO.
           05  SRV-RUNNING-JOBS               PIC 9(4) VALUE ZERO.
           05  SRV-STATUS-SOCKET              PIC 9(9) VALUE ZERO.

           05  SRV-MODE-NORMAL                PIC 9 VALUE 0.
               88 SRV-MODE-NORMAL-ON  VALUE 1.
               88 SRV-MODE-NORMAL-OFF VALUE 0.

           05  SRV-MODE-DENY                  PIC 9 VALUE 0.
               88 SRV-MODE-DENY-ON  VALUE 1.
               88 SRV-MODE-DENY-OFF VALUE 0.

           05  SRV-MODE-SHUTDOWN              PIC 9 VALUE 0.
               88 SRV-MODE-SHUTDOWN-ON  VALUE 1.
               88 SRV-MODE-SHUTDOWN-OFF VALUE 0.
           05  SRV-LISTEN-ADDRESS             PIC X(15) VALUE SPACE.

           05  SRV-LOG-NORMAL                 PIC 9 VALUE 0.
               88 SRV-LOG-NORMAL-ON  VALUE 1.
               88 SRV-LOG-NORMAL-OFF VALUE 0.

           05  SRV-LOG-DETAILED               PIC 9 VALUE 0.
               88 SRV-LOG-DETAILED-ON  VALUE 1.
               88 SRV-LOG-DETAILED-OFF VALUE 0.

           05  SRV-LOG-TO-FILE                PIC 9 VALUE 0.
               88 SRV-LOG-TO-FILE-ON  VALUE 1.
               88 SRV-LOG-TO-FILE-OFF VALUE 0.
           05  SRV-SOCKET-LIST                PIC 9(4) VALUE ZERO.
             88  SRV-SOCKET-LIST-NONE-SELECTED   VALUE ZERO.
           05  SRV-ZOMBIES                    PIC 9(3) VALUE ZERO.

           05  SRV-SHOW-ALL                   PIC 9 VALUE 0.
               88 SRV-SHOW-ALL-ON  VALUE 1.
               88 SRV-SHOW-ALL-OFF VALUE 0.

           05  SRV-SHOW-IDLE-15               PIC 9 VALUE 0.
               88 SRV-SHOW-IDLE-15-ON  VALUE 1.
               88 SRV-SHOW-IDLE-15-OFF VALUE 0.

           05  SRV-SHOW-IDLE-30               PIC 9 VALUE 0.
               88 SRV-SHOW-IDLE-30-ON  VALUE 1.
               88 SRV-SHOW-IDLE-30-OFF VALUE 0.

           05  SRV-SHOW-ACTIVE-1              PIC 9 VALUE 0.
               88 SRV-SHOW-ACTIVE-1-ON  VALUE 1.
               88 SRV-SHOW-ACTIVE-1-OFF VALUE 0.

           05  SRV-SHOW-ACTIVE-10             PIC 9 VALUE 0.
               88 SRV-SHOW-ACTIVE-10-ON  VALUE 1.
               88 SRV-SHOW-ACTIVE-10-OFF VALUE 0.
           05  SRV-STATUS-LINE                PIC X(40) VALUE SPACE.
           05  SRV-INDICATOR                  PIC X(1) VALUE SPACE.
           05  SRV-LAUNCHING                  PIC 9(4) VALUE ZERO.
           05  SRV-VERSION-LINE               PIC X(60) VALUE SPACE.
           05  SRV-FARM-MEMBER-1              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-2              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-3              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-4              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-5              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-6              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-7              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-8              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-9              PIC X(6) VALUE SPACE.
           05  SRV-FARM-MEMBER-10             PIC X(6) VALUE SPACE.
           05  SRV-FARM-CAPTION               PIC X(20) VALUE SPACE.

           05  SRV-MODE-TERMINATE             PIC 9 VALUE 0.
               88 SRV-MODE-TERMINATE-ON  VALUE 1.
               88 SRV-MODE-TERMINATE-OFF VALUE 0.

           05  SRV-MODE-TERMINATE-SHUTDOWN    PIC 9 VALUE 0.
               88 SRV-MODE-TERMINATE-SHUTDOW-ON  VALUE 1.
               88 SRV-MODE-TERMINATE-SHUTDOW-OFF VALUE 0.
      *
