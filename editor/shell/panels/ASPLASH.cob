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
      *:-            Panel Name: ASPLASH     Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 382            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  ASPLASH-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  ASPLASH-1-HEADER.
             10  ASPLASH-CURRENT-PANELSET.
               15  ASPLASH-PANEL-NAME        PIC X(8) VALUE 'ASPLASH'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  ASPLASH-WORKING-SET       PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  ASPLASH-EVENT-ID           PIC S9(4) COMP-5 VALUE 0.
               88  ASPLASH-EVENT-AUTO-RETURN            VALUE 0.
               88  ASPLASH-EVENT-INACTIVATED            VALUE 8901.
               88  ASPLASH-EVENT-TIMEOUT                VALUE 8902.
               88  ASPLASH-EVENT-ACTIVATED              VALUE 8900.
               88  ASPLASH-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  ASPLASH-EVENT-CLOSE-AND-STOP         VALUE 8010.

      *                         :---------------------------------------
      *                         : Events triggered by fields           |
      *                         :  -H = Field Exit OR Changed          |
      *                         :  -B = Selection Changed (listbox etc)|
      *                         :  -E = Field Entered (received focus) |
      *                         :  -F = Field Full                     |
      *                         :  -S = Selector triggered             |
      *                         :  -I = Image triggered                |
      *                         :---------------------------------------
               88  ASPLASH-HOT-RETURN  VALUES 1001 THRU 1999
                                               3001 THRU 4999.
               88 SPLASH-IMAGE-I                 VALUE -6001.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  ASPLASH-DISPLAY-OPTION     PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  ASPLASH-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  ASPLASH-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  ASPLASH-DO-CLOSE                     VALUE 2.
               88  ASPLASH-DO-MINIMIZE                  VALUE 3.
               88  ASPLASH-DO-MAXIMIZE                  VALUE 4.
               88  ASPLASH-DO-RESTORE                   VALUE 5.
               88  ASPLASH-DO-ACTIVATE                  VALUE 6.
               88  ASPLASH-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  ASPLASH-ACTIVATED-PANELSET.
               15  ASPLASH-ACTIVATED-PANEL-NAME   PIC X(8).
               15  ASPLASH-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  ASPLASH-HWND                PIC X(4) VALUE LOW-VALUES.
             10  ASPLASH-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                      PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  ASPLASH-ACTIVE-FIELD-DATA.
               15  ASPLASH-ACTIVE-FIELD-ID   PIC S9(4) COMP-5 VALUE 0.
               15  ASPLASH-INSERT-POINT      PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  ASPLASH-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  ASPLASH-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  ASPLASH-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  ASPLASH-MESSAGE-BAR-BEEP             VALUE 1.
               88  ASPLASH-MESSAGE-BEEP-RED             VALUE 41.
               88  ASPLASH-MESSAGE-BEEP-GREEN           VALUE 42.
               88  ASPLASH-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  ASPLASH-MESSAGE-BAR-SILENT           VALUE 2.
               88  ASPLASH-MESSAGE-SILENT-RED           VALUE 51.
               88  ASPLASH-MESSAGE-SILENT-GREEN         VALUE 52.
               88  ASPLASH-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  ASPLASH-MESSAGE-BAR-PERSIST          VALUE 3.
               88  ASPLASH-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  ASPLASH-SIZE-POSITION.
      *                         : In Pixels
               15  ASPLASH-X-POSITION       PIC S9(9) COMP-5 VALUE  3.
               15  ASPLASH-Y-POSITION       PIC S9(9) COMP-5 VALUE  1.
      *                         : In Dialog Box Units
               15  ASPLASH-WIDTH            PIC S9(9) COMP-5 VALUE 342.
               15  ASPLASH-HEIGHT           PIC S9(9) COMP-5 VALUE 256.

           05  ASPLASH-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  ASPLASH-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      ASPLASH-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES ASPLASH-ATTRIBUTE-TABLE.
               15  SPLASH-IMAGE-A.
                 20  SPLASH-IMAGE-P                   PIC X.
                 20  SPLASH-IMAGE-C                   PIC S9(4) COMP-5.
                 20  SPLASH-IMAGE-O                   PIC X.
                 20  SPLASH-IMAGE-M                   PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES ASPLASH-ATTRIBUTE-TABLE.
               15  ASPLASH-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED ASPLASH-IDX.
                 20  ASPLASH-FIELD-PAINT              PIC X.
                 20  ASPLASH-FIELD-COLOR              PIC S9(4) COMP-5.
                 20  ASPLASH-FIELD-OPTION             PIC X.
                 20  ASPLASH-FIELD-MISC               PIC X.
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
             10  ASPLASH-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(20) VALUE
              'Popup (Splash) panel'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  ASPLASH-TIMEOUT-TYPE                 PIC X VALUE '2'.
      *                         :  Turns off timeouts.
               88  ASPLASH-TIMEOUT-OFF                VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  ASPLASH-TIMEOUT-USERINACTIVE       VALUE '1'.
      *                         :  Timeout after each display call
               88  ASPLASH-TIMEOUT-DISPLAY            VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  ASPLASH-TIMEOUT-1ST-DISPLAY        VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  ASPLASH-TIMEOUT-SECONDS              PIC 9(5) VALUE 3.
      *                         :---------------------------------------

       01  ASPLASH-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFA3010000A70000000200CD000000010000000900000081C703' &
            X'81B30381AE0381AE27C2320100003201000038010000380100003E' &
            X'0100004401000044010000440100004401000044010000790100'.
           05  FILLER                                PIC X(80) VALUE
            X'007901000079010000A1010000A1010000A1010000A1012E850100' &
            X'00021403810103830100010B81030381030984C800560103810146' &
            X'81010381140D810907810103830900010B82560103870100000E'.
           05  FILLER                                PIC X(7) VALUE
            X'0101500D81412B'.

      *                          : Unused but still required in call.  *
       01  ASPLASH-3.
           05  FILLER                         PIC X.


       01  ASPLASH-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  SPLASH-IMAGE                   PIC X(9) VALUE SPACE.
      *
