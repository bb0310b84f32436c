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
      *:-            Panel Name: PSUADSET    Generated: 27/DEC/2026    *
      *:-            Panel Ver.: 1           PanelType: PopUp-Window   *
      *:-            Edited by.: root                                  *
      *:-            Company...:                                       *
      *:-            Loader Rev: 0                                     *
      *:-            Editor Rev: 0           Machine..: VM             *
      *:-            Packer Rev: 30          Memory...: 788            *
      *:-            RuntimeRev: 9           Fields...: 2              *
      *:-            Gen Option: DetailedStrings                       *
      *                                                                *
      *                                                                *
      ******************************************************************


       01  PSUADSET-1.
      *                         :---------------------------------------
      * ------------------------: The panel-1 area contains fields
      *                         : used to communicate with the GUI
      *                         : Quorvel runtime subroutine (QV).
      *                         :---------------------------------------
           05  PSUADSET-1-HEADER.
             10  PSUADSET-CURRENT-PANELSET.
               15  PSUADSET-PANEL-NAME        PIC X(8) VALUE 'PSUADSET'.

      *                         :---------------------------------------
      *                         : Used only if you support multiple
      *                         : active windows; specifies the set
      *                         : this panel belongs to.  SEE THE
      *                         : DOCUMENTATION FOR HOW TO USE THIS!
      *                         :---------------------------------------
               15  PSUADSET-WORKING-SET      PIC S9(4) COMP-5 VALUE 1.

      *                         :---------------------------------------
      *                         : Events returned in response to menus,
      *                         : buttons, key-strokes, etc          .
      *                         : Note: Events Higher than 9000 will be
      *                         : handled by 'QV'. Don't code for them.
      *                         :---------------------------------------
             10  PSUADSET-EVENT-ID          PIC S9(4) COMP-5 VALUE 0.
               88  PSUADSET-EVENT-AUTO-RETURN            VALUE 0.
               88  PSUADSET-EVENT-INACTIVATED            VALUE 8901.
               88  PSUADSET-EVENT-ACTIVATED              VALUE 8900.
               88  PSUADSET-EVENT-CLOSE-WINDOW           VALUE 8003.
               88  PSUADSET-EVENT-CLOSE-AND-STOP         VALUE 8010.
               88  PSUADSET-OK                           VALUE 2.
               88  PSUADSET-CANCEL                       VALUE 1.
               88  PSUADSET-DELETE                       VALUE 3.

      *                         :---------------------------------------
      *                         : Instructions for panel display:
      *                         :---------------------------------------
             10  PSUADSET-DISPLAY-OPTION    PIC S9(4) COMP-5 VALUE 0.
      *                         : This will display & await user input.
               88  PSUADSET-DO-DISPLAY                   VALUE 0.
      *                         : All of the following immediately
      *                         : return with an EVENT-AUTO-RETURN.
               88  PSUADSET-DO-DISPLAY-AND-RETURN        VALUE 1.
               88  PSUADSET-DO-CLOSE                     VALUE 2.
               88  PSUADSET-DO-MINIMIZE                  VALUE 3.
               88  PSUADSET-DO-MAXIMIZE                  VALUE 4.
               88  PSUADSET-DO-RESTORE                   VALUE 5.
               88  PSUADSET-DO-ACTIVATE                  VALUE 6.
               88  PSUADSET-DO-UPDATE-MENU-ITEMS         VALUE 8.

      *                         :---------------------------------------
      *                         : If you use multiple working sets,
      *                         : these indicate the name and set of
      *                         : the panel activated by the user.
      *                         :---------------------------------------
             10  PSUADSET-ACTIVATED-PANELSET.
               15  PSUADSET-ACTIVATED-PANEL-NAME   PIC X(8).
               15  PSUADSET-ACTIVATED-WORKING-SET  PIC S9(4) COMP-5.

      *                         :---------------------------------------
      **                        : Provided only for your information.
      *                         :---------------------------------------
             10  PSUADSET-HWND               PIC X(4) VALUE LOW-VALUES.
             10  PSUADSET-FIELD-COUNT        PIC S9(4) COMP-5 VALUE 2.
             10  FILLER                       PIC S9(4) COMP-5 VALUE 1.
      *                         :---------------------------------------
      *                         : On Call.: Sets active field. Also sets
      *                         :           location of insertion point
      *                         :           (caret) within the field
      *                         :           if attribute I is used.
      *                         : On return indicates active field and
      *                         :           insertion point (caret).
      *                         :---------------------------------------
             10  PSUADSET-ACTIVE-FIELD-DATA.
               15  PSUADSET-ACTIVE-FIELD-ID  PIC S9(4) COMP-5 VALUE 0.
               15  PSUADSET-INSERT-POINT     PIC S9(4) COMP-5 VALUE 0.

      *                         : Use this to display a message:
             10  PSUADSET-MESSAGE-TEXT       PIC X(120) VALUE SPACE.
      *                         : Where to display the message.
             10  PSUADSET-MESSAGE-DESTINATION PIC S9(4) COMP-5 VALUE 0.
               88  PSUADSET-MESSAGE-NOT-DISPLAYED        VALUE 0.
               88  PSUADSET-MESSAGE-BAR-BEEP             VALUE 1.
               88  PSUADSET-MESSAGE-BEEP-RED             VALUE 41.
               88  PSUADSET-MESSAGE-BEEP-GREEN           VALUE 42.
               88  PSUADSET-MESSAGE-BEEP-YELLOW          VALUE 43.
               88  PSUADSET-MESSAGE-BAR-SILENT           VALUE 2.
               88  PSUADSET-MESSAGE-SILENT-RED           VALUE 51.
               88  PSUADSET-MESSAGE-SILENT-GREEN         VALUE 52.
               88  PSUADSET-MESSAGE-SILENT-YELLOW        VALUE 53.
               88  PSUADSET-MESSAGE-BAR-PERSIST          VALUE 3.
               88  PSUADSET-MESSAGE-IN-MESSAGEBOX        VALUE 10.

      *                         : Current size and position of the
      *                         : panel.  Updated if user moves it.
             10  PSUADSET-SIZE-POSITION.
      *                         : In Pixels
               15  PSUADSET-X-POSITION       PIC S9(9) COMP-5 VALUE  0.
               15  PSUADSET-Y-POSITION       PIC S9(9) COMP-5 VALUE  0.
      *                         : In Dialog Box Units
               15  PSUADSET-WIDTH            PIC S9(9) COMP-5 VALUE 246.
               15  PSUADSET-HEIGHT           PIC S9(9) COMP-5 VALUE 64.

           05  PSUADSET-1-VARIABLE-PORTION.
      *
      *                         :---------------------------------------
      *                         : User field attributes...
      *                         :  These fields control the runtime
      *                         :  behavior of your data fields.
      *                         :---------------------------------------
             10  PSUADSET-ATTRIBUTE-TABLE PIC X(10) VALUE LOW-VALUES.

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
      *                         :      PSUADSET-INSERT-POINT.
      *                         : fieldname-C   (color)
      *                         :    0=Default color
      *                         :    n=Set color to number n
      *                         : fieldname-O   (option)
      *                         :    P=Makes field Protected.
      *                         :    I=Makes field Invisible.
      *                         :    R=Makes field ReadOnly
      *                         : fieldname-M   (misc)
      *                         :    M=Field was modified by user.
             10  FILLER REDEFINES PSUADSET-ATTRIBUTE-TABLE.
               15  ITEM-TAIL-A.
                 20  ITEM-TAIL-P                      PIC X.
                 20  ITEM-TAIL-C                      PIC S9(4) COMP-5.
                 20  ITEM-TAIL-O                      PIC X.
                 20  ITEM-TAIL-M                      PIC X.
               15  ITEM-RUN-LIMIT-A.
                 20  ITEM-RUN-LIMIT-P                 PIC X.
                 20  ITEM-RUN-LIMIT-C                 PIC S9(4) COMP-5.
                 20  ITEM-RUN-LIMIT-O                 PIC X.
                 20  ITEM-RUN-LIMIT-M                 PIC X.

      *                         : This table is provided so that
      *                         : you can refer to field attributes
      *                         : by field number.  Your program
      *                         : will be easier to maintain if you
      *                         : refer to attributes using the
      *                         : field name with attribute suffix.
             10  FILLER REDEFINES PSUADSET-ATTRIBUTE-TABLE.
               15  PSUADSET-ATTRIBUTE-BLOCK
                                       OCCURS 2 INDEXED PSUADSET-IDX.
                 20  PSUADSET-FIELD-PAINT             PIC X.
                 20  PSUADSET-FIELD-COLOR             PIC S9(4) COMP-5.
                 20  PSUADSET-FIELD-OPTION            PIC X.
                 20  PSUADSET-FIELD-MISC              PIC X.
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
             10  PSUADSET-STRINGS-ENGLISH.
               15  N--PANEL-TITLE                    PIC X(25) VALUE
              'User Application Settings'.
               15  M--OK                             PIC X(2) VALUE
              'OK'.
               15  M--CANCEL                         PIC X(6) VALUE
              'Cancel'.
               15  M--DELETE                         PIC X(6) VALUE
              'Delete'.
               15  C--CTL-0001                       PIC X(12) VALUE
              'Command tail'.
               15  C--CTL-0003                       PIC X(9) VALUE
              'Run limit'.
               15  C--CTL-0005                       PIC X(17) VALUE
              '(999 = Unlimited)'.
               15  C--CTL-0006                       PIC X(2) VALUE
              'OK'.
               15  C--CTL-0007                       PIC X(6) VALUE
              'Cancel'.
               15  C--CTL-0008                       PIC X(6) VALUE
              'Delete'.
               15  H--ITEM-RUN-LIMIT                 PIC X(65) VALUE
              'Any value except 999 decrements to zero and then preve' &
              'nts launch.'.
      *
      *                         :---------------------------------------
      *                         : Timeouts:
      *                         :  You may change duration and type
      *                         :  prior to any display of panel.
      *                         :---------------------------------------
             10  PSUADSET-TIMEOUT-TYPE                PIC X VALUE
                                              LOW-VALUE.
      *                         :  Turns off timeouts.
               88  PSUADSET-TIMEOUT-OFF               VALUE LOW-VALUE.
      *                         :  Timeout if no mouse/keyboard input
               88  PSUADSET-TIMEOUT-USERINACTIVE      VALUE '1'.
      *                         :  Timeout after each display call
               88  PSUADSET-TIMEOUT-DISPLAY           VALUE '2'.
      *                         :  Timeout starts on initial display
      *                         :  and is not reset by hot returns.
               88  PSUADSET-TIMEOUT-1ST-DISPLAY       VALUE '3'.
      *                         :  Number of seconds until timeout.
             10  PSUADSET-TIMEOUT-SECONDS             PIC 9(5) VALUE 0.
      *                         :---------------------------------------

       01  PSUADSET-2.
      *                         :---------------------------------------
      * ------------------------: The panel-2 area is proprietary.
      *                         : Never! Never! NEVER! modify this!!
      *                         :---------------------------------------
           05  FILLER                                PIC X(80) VALUE
            X'F7FF7E0300008E01000002005A010000010000002B000000855401' &
            X'0000B80381AE0381AE27C23201000032010000380100004A010000' &
            X'7A01000086010000860100008601000098010000980100007C03'.
           05  FILLER                                PIC X(80) VALUE
            X'00007C030000400300007C0300007C0300007C0300007C032E8101' &
            X'0381410381010383080002038103078111038111088408C800F603' &
            X'81401781032F8101038319001A038302001C0383060022038306'.
           05  FILLER                                PIC X(80) VALUE
            X'002803810C07813403810907813D038311004E0383020050038306' &
            X'005603810607815C03814113810711810803810A03813803810805' &
            X'8201500F810107810103832800010381460381080381A803810C'.
           05  FILLER                                PIC X(80) VALUE
            X'0384800081500D8341000711810803811803813803810805820150' &
            X'0F8101078129038303000203814603811603811403810C03848020' &
            X'81500D83410007118160038118038148038108058201500F8108'.
           05  FILLER                                PIC X(78) VALUE
            X'0F8301000803812A03813403810E0384010001500F81080F830200' &
            X'4203812A03813403810E058201500F81080F8303007C03812A0381' &
            X'3403810E058201500F833831021183383101118338310313'.

      *                          : Unused but still required in call.  *
       01  PSUADSET-3.
           05  FILLER                         PIC X.


       01  PSUADSET-4.
      *                         :---------------------------------------
      * ------------------------: The panel-4 area is YOUR data fields.
      *            Please Note  :  -Do not change size and location!
      *                         :  -Do not change PICTURE clauses!
      *                         :  -You MAY change field names and
      *                         :   VALUE clauses using a text editor.
      *                         :---------------------------------------
           05  ITEM-TAIL                      PIC X(40) VALUE SPACE.
           05  ITEM-RUN-LIMIT                 PIC X(3) VALUE SPACE.
      *
