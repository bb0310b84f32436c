 identification division.
 program-id. ordlines.
* Order lines of one order, with the customer look-up and the confirmation
* of the order; this layout has its text in columns 2 to 74.
 data division.
 working-storage section.
     copy legkeys.
     copy legpanel.
     copy ordlines.
     copy custlook.
     copy ordconf.
 procedure division.
 main-line.
     perform enter-lines until ordlines-exit-key = f3 or escape
     goback.
 enter-lines.
     call "QVSCREEN" using ordlines-pass-to-exit ordlines-panel
     evaluate ordlines-exit-key
         when f5
             perform look-up-customer
         when page-down when page-up
             continue
         when 068
             perform confirm-order
     end-evaluate.
 look-up-customer.
     call "QVSCREEN" using custlook-pass-to-exit custlook-panel.
 confirm-order.
     call "QVSCREEN" using ordconf-pass-to-exit panel-control
     if panel-exit-key = enter-key
         move "Y" to conf-answer
     end-if.
