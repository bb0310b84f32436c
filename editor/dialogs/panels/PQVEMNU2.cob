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
      *:-            Panel Name: PQVEMNU2    Generated: 28/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 835            *
      *:-            RuntimeRev: 9           Fields...: 1              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PQVEMNU2-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PQVEMNU2-1-HEADER.
             10  PQVEMNU2-CURRENT-PANELSET.
               15  PQVEMNU2-PANEL-NAME        PIC X(8) VALUE 'PQVEMNU2'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PQVEMNU2-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PQVEMNU2-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMNU2-EVENT-AUTO-RETURN            VALUE 0.
               88  PQVEMNU2-EVENT-INACTIVATED            VALUE 8901.
               88  PQVEMNU2-EVENT-ACTIVATED              VALUE 8900.
               88  PQVEMNU2-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PQVEMNU2-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PQVEMNU2-AUTO                         VALUE 1.
               88  PQVEMNU2-DUPLICATES-OK                VALUE 2.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PQVEMNU2-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PQVEMNU2-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PQVEMNU2-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PQVEMNU2-DO-CLOSE                     VALUE 2.
               88  PQVEMNU2-DO-MINIMIZE                  VALUE 3.
               88  PQVEMNU2-DO-MAXIMIZE                  VALUE 4.
               88  PQVEMNU2-DO-RESTORE                   VALUE 5.
               88  PQVEMNU2-DO-ACTIVATE                  VALUE 6.
               88  PQVEMNU2-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PQVEMNU2-ACTIVATED-PANELSET.
               15  PQVEMNU2-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PQVEMNU2-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PQVEMNU2-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PQVEMNU2-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 1.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PQVEMNU2-ACTIVE-FIELD-DATA.
               15  PQVEMNU2-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PQVEMNU2-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PQVEMNU2-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PQVEMNU2-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PQVEMNU2-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PQVEMNU2-MESSAGE-BAR-BEEP             VALUE 1.
               88  PQVEMNU2-MESSAGE-BEEP-RED             VALUE 41.
               88  PQVEMNU2-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PQVEMNU2-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PQVEMNU2-MESSAGE-BAR-SILENT           VALUE 2.
               88  PQVEMNU2-MESSAGE-SILENT-RED           VALUE 51.
               88  PQVEMNU2-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PQVEMNU2-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PQVEMNU2-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PQVEMNU2-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PQVEMNU2-SIZE-POSITION.
      *                         : In Pixels
               15  PQVEMNU2-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PQVEMNU2-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PQVEMNU2-WIDTH            PIC S9(9) COMP-5 VALUE 236.
               15  PQVEMNU2-HEIGHT           PIC S9(9) COMP-5 VALUE 102.

           05  PQVEMNU2-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PQVEMNU2-ATTRIBUTE-TABLE PIC X(5) VALUE LOW-VALUES.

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
      *                         :      PQVEMNU2-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PQVEMNU2-ATTRIBUTE-TABLE.
               15  DUPLICATE-EVENT-A.
                 20  DUPLICATE-EVENT-P                PIC X.
                 20  DUPLICATE-EVENT-C                PIC S9(4) COMP-5.
                 20  DUPLICATE-EVENT-O                PIC X.
                 20  DUPLICATE-EVENT-M                PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PQVEMNU2-ATTRIBUTE-TABLE.
               15  PQVEMNU2-ATTRIBUTE-BLOCK
                                       OCCURS 1 INDEXED PQVEMNU2-IDX.
                 20  PQVEMNU2-FIELD-PAINT             PIC X.
                 20  PQVEMNU2-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PQVEMNU2-FIELD-OPTION            PIC X.
                 20  PQVEMNU2-FIELD-MISC              PIC X.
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
             10  PQVEMNU2-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(18) VALUE
              'Duplicate Event ID'.
               15  M--AUTO                           PIC X(4) VALUE
              'Auto'.
               15  M--DUPLICATES-OK                  PIC X(13) VALUE
              'Duplicates OK'.
               15  C--CTL-0001                       PIC X(109) VALUE
              'One of the Event IDs being added is already in use for' &
              ' another Menu Element, Pushbutton, or Keyboard Mapping.'.
               15  C--CTL-0002                       PIC X(141) VALUE
              'Please confirm that you wish two or more actions to tr' &
              'igger the same event.  If not, Click "Auto" for a non-' &
              'conflicting automatic assignment.'.
               15  C--CTL-0003                       PIC X(15) VALUE
              'Duplicate Event'.
               15  C--CTL-0005                       PIC X(4) VALUE
              'Auto'.
               15  C--CTL-0006                       PIC X(13) VALUE
              'Duplicates OK'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PQVEMNU2-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PQVEMNU2-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PQVEMNU2-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PQVEMNU2-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PQVEMNU2-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PQVEMNU2-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PQVEMNU2-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FFE2020000470100000200F6010000010000000500000085F001' &
            X'0000B30381AE0381AE27C232010000320100003801000044010000' &
            X'680100006E0100006E0100006E0100007A0100007A010000E002'.
           05  FILLER                                PIC X(80) VALUE
            X'0000E0020000B8020000E0020000E0020000E0020000E0022E8101' &
            X'03818D038101038306000103810207810C03810C088408C800EC03' &
            X'81661781022F81010383120013038304001703830D002403836D'.
           05  FILLER                                PIC X(80) VALUE
            X'009103878D001E0100000F078B2D0100000400310100000D138107' &
            X'1181080381080381DC038110058201500F810711810803811C0381' &
            X'DC038118058201500F810711810803813C03813C038108058201'.
           05  FILLER                                PIC X(80) VALUE
            X'500F8101078101038305000103814803813A03812403810C038480' &
            X'0880500D834100080F8301006403815003813803810E0384010001' &
            X'500F81080F830200A403815003814003810E058201500F833831'.
           05  FILLER                                PIC X(7) VALUE
            X'01118338310213'.

      *                          : Unused but still required in call.  *
       01  PQVEMNU2-3.
           05  FILLER                         PIC X.


       01  PQVEMNU2-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  DUPLICATE-EVENT                PIC 9(5) VALUE ZERO.
      *
